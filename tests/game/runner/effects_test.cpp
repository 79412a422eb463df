// The looks that templates carry: fades, gauges, vertex effects, outlines and rising particles.

#include <gtest/gtest.h>

#include <set>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/runner/effects/fades.h"
#include "game/runner/effects/gauges.h"
#include "game/runner/effects/model_effects.h"
#include "game/runner/effects/ui_particles.h"
#include "game/runner/effects/vertex_effects.h"
#include "support/engine_test.h"

namespace runner {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, APieCoversItsShareOfTheCircleFromTheTop) {
    Object& root = Object::CreateRoot("Canvas");
    ui::MakeCanvas(root);
    auto& pie = root.AddChild("Pie").Add<PieGauge>();
    ASSERT_TRUE(pie.MainTexture());  // the timer's own face when the template gives none
    // The size of the built-in face, which shows that the fallback is a real picture and not an
    // empty one.
    EXPECT_EQ(pie.MainTexture()->Width(), 512);
    pie.Value = 0.25f;
    Step();
    const ui::VertexBuffer& quarter = pie.Geometry();
    EXPECT_EQ(pie.TriangleCount(), 4);
    // A quarter takes four triangles that share the centre, hence one centre point and five rim
    // points.
    ASSERT_EQ(quarter.vertices.size(), 6u);  // the centre and rim points at 0, 1/8, 2/8, 3/8 and 1/2 pi
    // Vertex 0 is the centre and vertex 1 the first rim point, straight up at the radius of 100.
    // The last one, a quarter turn on, lies straight to the left.
    EXPECT_NEAR(quarter.vertices[1].position.y, 100, 1e-3);
    EXPECT_NEAR(quarter.vertices[5].position.x, -100, 1e-3);  // turning counter-clockwise

    pie.Value = 0;
    Step();
    // The geometry is asked for again before the count is read, as with the quarter above. An
    // empty pie still has one triangle, not none.
    pie.Geometry();
    EXPECT_EQ(pie.TriangleCount(), 1);
}

TEST_F(EffectsTest, ABarsRightEdgeFollowsItsValue) {
    Object& root = Object::CreateRoot("Canvas");
    ui::MakeCanvas(root);
    Object& fill = root.AddChild("Fill");
    auto& bar = fill.Add<ProgressBar>();
    ui::Element& element = ui::Element::Of(fill);
    // Taken before the value is set, so the width below is measured from where the bar began.
    const Vec2 left = element.OffsetMin();
    bar.SetValue(0.5f);
    // Half of the default width of 100.
    EXPECT_NEAR(element.OffsetMax().x - left.x, 50, 1e-3);
    // Zero dents are refused with an exception, not rounded up to one.
    EXPECT_THROW(bar.SetNumDents(0), std::invalid_argument);
}

TEST_F(EffectsTest, AGradientRunsFromLeftToRightOverEachQuad) {
    Object& root = Object::CreateRoot("Canvas");
    ui::MakeCanvas(root);
    Object& picture = root.AddChild("Picture");
    picture.Add<ui::Image>();
    auto& gradient = picture.Add<Gradient>();
    gradient.vertex1 = {1, 0, 0, 1};
    gradient.vertex2 = {0, 0, 1, 1};
    Step();
    const std::vector<ui::Vertex> list = picture.Get<ui::Image>()->Geometry().TriangleList();
    ASSERT_EQ(list.size(), 6u);
    // The quad is two triangles that share a diagonal, so its corners appear as A, B, C and C, D,
    // A. Entries 0, 1 and 5 are the left corners A and B; entries 2, 3 and 4 are the right corners
    // C and D.
    for (size_t i : {0u, 1u, 5u}) EXPECT_EQ(list[i].color.r, 255) << i;
    for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(list[i].color.b, 255) << i;
    // No red is left at the right edge, so the blend reaches the second colour completely.
    EXPECT_EQ(list[2].color.r, 0);
}

TEST_F(EffectsTest, ACurveLiftsEachVertexByItsPlaceAcrossTheWholeWidth) {
    Object& root = Object::CreateRoot("Canvas");
    ui::MakeCanvas(root);
    Object& picture = ui::Box(root, "Picture").Size(200, 50)->object;
    auto& image = picture.Add<ui::Image>();
    auto& curve = picture.Add<CurvedText>();  // from 0 to 10, stretched over its width
    curve.curveMultiplier = 2;
    Step();
    // The triangle list names the two corners on the diagonal twice. The set folds the six entries
    // into four, and rounding keeps tiny differences from splitting a corner in two.
    std::set<std::pair<float, float>> corners;
    for (const ui::Vertex& vertex : image.Geometry().TriangleList()) {
        corners.emplace(std::round(vertex.position.x), std::round(vertex.position.y));
    }
    // The picture reaches from -100 to 100 and from -25 to 25. At the left the curve is 0 and
    // nothing moves; at the right it is 10, times the multiplier 2, so -25 rises to -5 and 25 to
    // 45.
    EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{-100, -25}, {-100, 25}, {100, -5}, {100, 45}}));
}

TEST_F(EffectsTest, AFadeOutEndsHiddenInItsEndColourAndCallsBack) {
    Object& root = Object::CreateRoot("Canvas");
    ui::MakeCanvas(root);
    Object& picture = root.AddChild("Picture");
    auto& image = picture.Add<ui::Image>();
    auto& fade = picture.Add<FadingScript>();
    bool called = false;
    // The final true asks for the object to be switched off at the end. The colour must still be
    // the exact end colour, not that of the last frame before it.
    fade.FadeFromTo(
        {1, 1, 1, 1}, {1, 0, 0, 0.5f}, 0.2f, [&] { called = true; }, true);
    Play(0.3);
    EXPECT_TRUE(called);
    EXPECT_FALSE(picture.IsActiveSelf());
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.5f}));

    // With nothing to fade, it only says so.
    Object& bare = root.AddChild("Bare");
    auto& nothing = bare.Add<FadingScript>();
    // Hiding is requested here as well, yet an object without a graphic stays active.
    nothing.FadeTo(kClear, 0.1f, true);
    Play(0.2);
    EXPECT_TRUE(bare.IsActiveSelf());
}

TEST_F(EffectsTest, WaterShowsItsFramesInTurnAtOnceAndThenAtItsPace) {
    Object& pool = Object::CreateRoot("Pool");
    // Kept off while the material and the frames are filled in, so that switching it on starts the
    // water with everything in place.
    pool.SetActive(false);
    auto& water = pool.Add<Water>();
    water.waterMaterial = Material::Create();
    for (int frame = 0; frame < 4; ++frame) water.water.push_back(Texture::Create(Bitmap({1, 1})));
    const auto shown = [&] {
        // The place of the shown texture in the list. A texture that is not in the list gives 4,
        // which none of the checks accept.
        return std::ranges::find(water.water, water.waterMaterial->texture) - water.water.begin();
    };

    pool.SetActive(true);
    Step();
    // Switching on advances at once, so the first frame seen is 1 and not 0.
    EXPECT_EQ(shown(), 1);
    std::vector<int> frames;
    for (int tenth = 0; tenth < 4; ++tenth) {
        Play(0.1);
        frames.push_back(static_cast<int>(shown()));
    }
    // One step for each tenth of a second, wrapping from 3 to 0.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 0, 1}));

    water.frameSeconds = 0.2f;  // as slow as the runner's lava
    pool.SetActive(false);
    pool.SetActive(true);
    Step();
    // Read and not assumed, because the water need not begin at a fixed frame when it is switched
    // on again.
    const auto start = shown();
    Play(0.1);
    EXPECT_EQ(shown(), start) << "half a frame later";
    Play(0.1);
    EXPECT_EQ(shown(), (start + 1) % 4);
}

TEST_F(EffectsTest, AnOutlineWeldsABoxAndPushesEachCornerOut) {
    Object& root = Object::CreateRoot("Root");
    auto& outline = root.Add<OutlineMesh>();
    outline.Thickness = 0.1f;
    const MeshData& box = Primitives::Cube().Data();
    // The cube has four points for each of its six faces, so that every face can have its own
    // normals. Welding brings the 24 down to the 8 corners; without it the shell would split open
    // along the edges.
    ASSERT_EQ(box.positions.size(), 24u);
    const MeshData shell = outline.GenerateOutlineMesh(box, Vec3(1), false);
    ASSERT_EQ(shell.positions.size(), 8u);
    for (Vec3 corner : shell.positions) {
        // Rebuilds the original corner from the signs of the pushed one, for example (0.5, -0.5,
        // 0.5). Thickness is the whole distance moved: 0.1 along every axis would put the corner
        // about 0.17 away and fail.
        const Vec3 inner =
            Sign(corner.x) * Vec3(0.5f, 0, 0) + Sign(corner.y) * Vec3(0, 0.5f, 0) + Sign(corner.z) * Vec3(0, 0, 0.5f);
        EXPECT_NEAR(Distance(corner, inner), 0.1f, 1e-4);
    }
    // Welding merges points but drops no triangles, so the index list keeps its length.
    EXPECT_EQ(shell.parts.at(0).size(), box.parts.at(0).size());

    // Once for each model, however often it is asked.
    Object& model = root.AddChild("Model");
    model.Add<MeshRenderer>(Primitives::Cube(), nullptr);
    // Called on the root, yet the outline is added under the model that has the mesh. The second
    // call must find it there and add nothing.
    outline.CreateOutline(&root, false);
    outline.CreateOutline(&root, false);
    EXPECT_EQ(model.ChildCount(), 1);
    EXPECT_TRUE(model.FindChild("Outline_Model"));
}

TEST_F(EffectsTest, ParticlesRiseFromTheirBoxAndComeBackOnlyOnceTheyHaveRisen) {
    Object& root = Object::CreateRoot("Canvas");
    ui::MakeCanvas(root);
    auto card = ui::Box(root, "Card").Size(200, 100);
    Object& box = ui::Box(card, "Sparks").Fill()->object;  // stretched, as over a card
    auto& sparks = box.Add<UIParticles>();
    sparks.ParticleObjects = {Template("Spark", [](Object& spark) { spark.Add<ui::Image>(); })};
    Step();
    ASSERT_EQ(sparks.ParticleCount(), 1);  // the first comes at once
    const Object& first = *box.ChildView().front();
    const float start = first.LocalPosition().y;
    Play(0.5);
    EXPECT_GT(first.LocalPosition().y, start);

    // One whenever more than an eighth of a second has passed, which at 60 frames a second is every ninth frame, and
    // each lives a second: seven are made, and then they take turns.
    Play(3);
    // A margin of one around the expected seven, since the frame on which a spark is made or
    // reused may shift.
    EXPECT_GE(sparks.ParticleCount(), 6);
    EXPECT_LE(sparks.ParticleCount(), 8);
    // Spent sparks stay as children and are used again, so the box does not fill up as time
    // passes.
    EXPECT_EQ(std::ssize(box.ChildView()), sparks.ParticleCount());

    sparks.IsEmitting = false;
    // Longer than the one second a spark lives, so those already under way can finish after
    // emission stops.
    Play(1.2);
    Vec2 widest{};
    for (const Object* spark : box.ChildView()) {
        EXPECT_FALSE(spark->IsActiveSelf()) << "all have risen and gone";
        widest = glm::max(widest, glm::abs(Vec2(spark->LocalPosition())));
    }
    // Offsets are measured from the middle of a box 200 wide, so 100 is the limit. Sparks that all
    // started in the middle would not get past 30.
    EXPECT_GT(widest.x, 30) << "they start all over the box";
    EXPECT_LE(widest.x, 100);
}

}  // namespace
}  // namespace runner
