/*
 * Draws a blueprint as four meshes that share one set of material copies. SetBuilding orders each
 * quarter from BlockBuilder, whose callback hands the data to ReceiveMesh. The growing effect
 * lives in two shader values of the materials, not in the meshes, so the quarters rise together.
 * StopPreviewFx has to come before PlayPreviewFx: it ends the tweens of the previous model and
 * sets the values from which the new ones start.
 */
#include "game/village/building_screens/building_displayer.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/material_tweens.h"
#include "game/world/blueprints/block_builder.h"
#include "game/world/blueprints/building_info.h"

namespace {

constexpr const char* kMaxHeight = "_MaxHeight";
constexpr const char* kOutlineSize = "_OutlineSize";

constexpr float kAboveAnyModel = 99;
constexpr float kEdgeSize = 0.15f;
constexpr float kGrowSeconds = 2;
constexpr float kEdgeFadeSeconds = 0.25f;
// The edge begins to fade this long before the top is reached.
constexpr float kEdgeFadeLead = 0.2f;
constexpr float kLargestScale = 50;

}  // namespace

// The four children are made once; a later building only replaces their meshes and materials.
BuildingDisplayer::BuildingDisplayer() {
    for (Ref<MeshRenderer>& filter : allFilters_) {
        filter = object.AddChild("Quarter").Add<MeshRenderer>();
        filter->castsShadows = false;
    }
}

std::vector<Ref<Material>> BuildingDisplayer::MakeMaterials() {
    std::vector<Ref<Material>> materials = BlockBuilder::Materials();
    for (Ref<Material>& material : materials) {
        // Without the copy, the shader, the tint and the height limit would change the very
        // materials that BlockBuilder handed out.
        material = material->Copy();
        material->SetShader("blueprint");
        material->SetFloat(kMaxHeight, kAboveAnyModel);
    }
    return materials;
}

void BuildingDisplayer::SetBuilding(const BuildingInfo& building) {
    // Made once and then kept, so a colour from SetColor outlasts a change of building. They must
    // exist before StopPreviewFx sets their values and before ReceiveMesh hands them to a
    // renderer.
    if (allMaterial_.empty()) allMaterial_ = MakeMaterials();
    const BlockVolume& blocks = building.Data->Blocks;
    // The half is rounded down and the far quarters take the rest: a width of 5 is split into
    // columns 0 to 1 and 2 to 4, with none lost or drawn twice.
    const Int3 size = blocks.Size(), half = size / 2;
    const BlockBuilder::Columns quarters[] = {{0, 0, half.x, half.z},
                                              {half.x, 0, size.x, half.z},
                                              {half.x, half.z, size.x, size.z},
                                              {0, half.z, half.x, size.z}};

    // Heights count from the model's middle. One that is 10 high starts with the limit at its
    // foot, -5, and the limit then rises to 6, one above its top.
    StopPreviewFx(-size.y * 0.5f);
    BlockBuilder builder;
    for (size_t index = 0; index < allFilters_.size(); ++index) {
        builder.CreateMeshData(blocks, quarters[index], size.y, [&, index](RawMeshData data) {
            ReceiveMesh(std::move(data), index, Vec3(size) * 0.5f);
        });
    }
    PlayPreviewFx(size.y * 0.5f + 1);

    // The 1 keeps an empty blueprint from dividing by zero. With a sizeDelta of 4, a longest side
    // of 16 gives a scale of 0.25.
    const int longest = std::max({size.x, size.y, size.z, 1});
    object.SetLocalScale(Clamp(sizeDelta / longest, 0, kLargestScale));
}

// A quarter's mesh, moved so that the model's middle is at its object.
void BuildingDisplayer::ReceiveMesh(RawMeshData mesh, size_t index, Vec3 middle) {
    // The quarters subtract the middle of the whole model, not their own, so they fit together
    // though their objects share one position.
    for (Vec3& vertex : mesh.vertices) vertex -= middle;
    MeshRenderer& filter = *allFilters_.at(index);
    filter.mesh = Mesh::Create();
    filter.materials = allMaterial_;
    mesh.ToMesh(*filter.mesh);
}

void BuildingDisplayer::SetColor(Color color) {
    for (const Ref<Material>& material : allMaterial_) material->color = color;
}

void BuildingDisplayer::StopPreviewFx(float height) {
    for (const Ref<Material>& material : allMaterial_) {
        Tweens::Kill(material);
        material->SetFloat(kMaxHeight, useOutlineFx ? height : kAboveAnyModel);
        material->SetFloat(kOutlineSize, useOutlineFx ? kEdgeSize : 0);
    }
}

void BuildingDisplayer::PlayPreviewFx(float height) {
    if (!useOutlineFx) return;
    const float secondsToTop = kGrowSeconds * (height - 1) / height;
    // Each material gets the same pair of tweens, so that the cut stays level across blocks of
    // different materials.
    for (const Ref<Material>& material : allMaterial_) {
        TweenMaterial(*material, kMaxHeight, height, kGrowSeconds);
        TweenMaterial(*material, kOutlineSize, 0.0f, kEdgeFadeSeconds).WithDelay(secondsToTop - kEdgeFadeLead);
    }
}
