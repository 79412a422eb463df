/*
 * Shows where a building would stand. UpdateBuilding makes the mesh of the bottom layer and fits
 * veil, rim and arrow to its size; UpdatePosition then moves the ghost. TestSpot finds the height,
 * the bounds and the verdict, which are kept until the next test because it searches a whole
 * column. The later steps rest on size_, so that is set first and a test is forced for each new
 * blueprint.
 */
#include "game/village/building_screens/map_building_displayer.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "game/village/building_screens/building_displayer.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/views/camera_look_at.h"
#include "game/world/blueprints/block_builder.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/game_utils.h"

namespace {

constexpr float kHover = 0.05f;
constexpr float kRimWidth = 0.3f;
constexpr float kArrowGap = 1.4f;

// The height of the column's top block, plants and doors aside; -1 when it has none.
int GroundHeight(Vec3 column) {
    for (int y = VoxelConfig::ChunkY - 1; y >= 0; --y) {
        const Voxel voxel = VantrelEnvironment::VoxelAt(WithY(column, y));
        if (voxel.hasContent && voxel.type().ignoresRayCast && voxel.type().renderType != RenderType::CutoutCross) {
            return y;
        }
    }
    return -1;
}

}  // namespace

void MapBuildingDisplayer::UpdateBuilding(const BlockVolume& blocks) {
    size_ = blocks.Size();
    BlockBuilder().CreateMeshData(blocks, {.xEnd = size_.x, .zEnd = size_.z}, 1, [this](RawMeshData data) {
        // Centred in x and z only: y still begins at 0, so the layer stands on its object's
        // height.
        for (Vec3& vertex : data.vertices) vertex -= Vec3(size_.x, 0, size_.z) * 0.5f;
        filter->mesh = Mesh::Create();
        data.ToMesh(*filter->mesh);
    });
    filter->materials = BuildingDisplayer::MakeMaterials();
    // Adds 0.05 on each side, so a width of 5 becomes 5.1 and the veil does not share a plane with
    // the faces of the blocks.
    veil->object.SetLocalScale(Vec3(size_.x, 1, size_.z) + 2 * kHover);
    rim->object.SetLocalScale(Vec3(size_.x, 0, size_.z) + 2 * kRimWidth);
    // The front faces -z: at a depth of 6 the arrow lies at -3 - 1.4 = -4.4.
    arrow->object.SetLocalPosition({0, 0.5f, -size_.z * 0.5f - kArrowGap});

    UpdatePosition(/*force=*/true);
    cameraLookAt->UpdatePosition();
}

void MapBuildingDisplayer::UpdatePosition(bool force) {
    if (force || GameUtils::ObjectToWorld(object.Position()) != lastPos_) TestSpot();
    object.SetPosition(position + HalfBlockIfOdd());
    object.SetEuler({0, rotation, 0});

    // The object glides, for the camera's sake, but what is drawn keeps to the cells that the building would take.
    const Vec3 corner = glm::floor(bounds_.min);
    // The corner plus half the size is the middle of the footprint, which is also the mesh's
    // origin.
    filter->object.SetPosition(WithY(corner + bounds_.HalfSize(), position.y));
}

// A width of 5 has its middle inside a block and needs 0.5; a width of 6 has it on a border
// between blocks and needs 0.
Vec3 MapBuildingDisplayer::HalfBlockIfOdd() const { return Vec3(size_.x % 2, 0, size_.z % 2) * 0.5f; }

void MapBuildingDisplayer::TestSpot() {
    // A top block at 12 gives 12 + 1 + 0.05 = 13.05, just above its upper face. This comes first
    // because lastPos_ and the bounds take their height from it.
    position.y = GroundHeight(position) + 1 + kHover;
    lastPos_ = GameUtils::ObjectToWorld(position + HalfBlockIfOdd());

    // A quarter turn swaps width and depth: 5 by 8 takes up 8 by 5.
    const Vec3 size = rotation % 180 == 0 ? size_ : Int3(size_.z, size_.y, size_.x);
    const Vec3 corner = Vec3(lastPos_) + HalfBlockIfOdd() - WithY(size * 0.5f, 0);
    bounds_ = {corner, corner + size};

    canBuild_ = BuildingManager::Instance->Available(bounds_);
    veil->tint = rim->tint = arrow->color = canBuild_ ? rightColor : wrongColor;
}
