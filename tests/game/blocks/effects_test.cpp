/*
 * Plays animated props, an ad block and the water effects on one small object and reads the result
 * from its mesh, renderer or materials. The fixture keeps the root inactive, so a test can add and
 * set up a component before switching the root on; Play then lets time pass.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/scene/object.h"
#include "game/world/props/ad_mix_block.h"
#include "game/world/props/animated_items.h"
#include "game/world/weather/water_reflection.h"
#include "small_table.h"

namespace {

class Effects : public SmallTable {
protected:
    void SetUp() override {
        Load();
        root.SetActive(false);
    }

    Object& root = Object::CreateRoot("Prop");
    const Ref<Mesh> mesh = Mesh::Create({.positions = {{}}, .uvs = {{1, 1, 0, 0}}});
    MeshRenderer& renderer = root.AddChild("Model").Add<MeshRenderer>(mesh, nullptr);
};

TEST_F(Effects, AnAnimatedCubeStepsSidewaysAndEndsEmpty) {
    auto& cube = root.Add<AnimationBlock>();
    cube.refDefId = kPane;
    cube.frameCount = 2;
    root.SetActive(true);
    EXPECT_EQ(mesh->Data().uvs.at(0).x, 0);
    Play(0.3);
    // Each frame moves the coordinates by 1/32. After the second and last frame the mesh is
    // emptied.
    EXPECT_EQ(mesh->Data().uvs.at(0).x, 1 / 32.0f);
    Play(0.3);
    EXPECT_TRUE(mesh->Data().positions.empty());
}

TEST_F(Effects, ALoopingModelStartsOverFromItsOwnCoordinates) {
    auto& model = root.Add<AnimationItem>();
    model.isLoop = true;
    model.frameCount = 2;
    std::vector<int> events;
    model.callEvent = [&](int number) { events.push_back(number); };
    root.SetActive(true);
    Play(0.3);
    EXPECT_EQ(mesh->Data().uvs[0], Vec4(0.5, 0.25, 1, 15));
    Play(0.3);
    EXPECT_EQ(mesh->Data().uvs[0], Vec4(0.25, 0.25, 1, 15));
    // The frames report 0 and 1, the end of the round 2, and the new round 0 again. It starts from
    // the model's original coordinates, so x returns to 0.25 and does not move on to 0.75.
    EXPECT_EQ(events, (std::vector{0, 1, 2, 0}));
}

TEST_F(Effects, AnAdBlockIsListedWhileEnabledAndHidesWithoutABoard) {
    auto& block = root.Add<AdMixBlock>();
    block.render = renderer;
    block.adMixBlock.resize(2);
    root.SetActive(true);
    block.CheckGenAd();
    // The list is static, so a block that stayed in it when disabled would outlive its scene
    // there.
    EXPECT_EQ(AdMixBlock::allAdmix.size(), 1u);
    EXPECT_FALSE(block.HasAd() || renderer.object.IsActive());
    root.SetActive(false);
    EXPECT_TRUE(AdMixBlock::allAdmix.empty());
}

TEST_F(Effects, TheRippleHasATargetOnlyWhileItShows) {
    root.SetActive(true);
    WaterReflection& effects = WaterReflection::AddTo(root.Add<Camera>());
    EXPECT_FALSE(effects.refractionTexture);
    effects.object.SetActive(true);
    EXPECT_TRUE(effects.refractionCamera->target);
    effects.FadeTo(0.02f, 0.1f, 1);
    effects.FadeBlackPanel(0, 1, 0.25f);
    // Long enough for both fades, which must end exactly on their target values.
    Play(1.1);
    EXPECT_EQ(effects.waterRenderer->SharedMaterial().GetFloat("_DistortValue"), 0.1f);
    EXPECT_EQ(effects.blackPanel->SharedMaterial().color.a, 1);
    effects.object.SetActive(false);
    EXPECT_FALSE(effects.refractionCamera->target);

    // Without a renderer for the water, switching the effects on creates no texture.
    effects.waterRenderer = {};
    effects.object.SetActive(true);
    EXPECT_FALSE(effects.refractionTexture);
}

}  // namespace
