/*
 * Fits torches, ladders and vines to the block face they were put on, using the normal of the hit.
 * A torch tilts its stick inside its own cell, while a climbable turns its whole object and
 * refuses floors and ceilings. A vine also shows or hides its top piece according to the voxels
 * around it.
 */
#include "game/world/props/hanging_items.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/world/blocks/block_def.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/items/item_definition.h"

namespace {

constexpr float kLeanDegrees = 40;
constexpr float kTowardsWall = 0.25f;
// By then the chunks round a vine that came from a file are there too.
constexpr float kVineRefreshDelay = 0.15f;

}  // namespace

void Torch::ItemAttachInt(const VoxelHitInfo& hitInfo, const ItemDefinition* definition, VoxelChunk& chunk,
                          int voxelIndex, bool refreshChunks) {
    if (!definition) return;
    const Vec3 normal = hitInfo.normal;
    Object& stick = object.Child(0);
    // On a floor neither branch runs, and the stick keeps the pose it has.
    if (normal.y < 0) {
        stick.SetLocalEuler({180, 0, 0});
    } else if (normal.y == 0) {
        // For a face towards +x the angles are (0, 0, -40): the tip leans out to +x, and the next
        // line moves the stick 0.25 back to the wall.
        stick.SetLocalEuler(Vec3(normal.z, 0, -normal.x) * (r == kStraight ? 90 : kLeanDegrees));
        stick.SetLocalPosition(r == kStraight ? Vec3() : -normal * kTowardsWall);
    }
    object.SetPosition(chunk.CellAt(voxelIndex).Center());

    lightIntensity = definition->lightIntensity;
    if (refreshChunks) VantrelEnvironment::instance->SetTorchLightmap(chunk, voxelIndex, lightIntensity);
}

bool Climbable::CheckItemAttachInt(const VoxelHitInfo& hitInfo, VoxelChunk&, int) { return hitInfo.normal.y == 0; }

void Climbable::ItemAttachInt(const VoxelHitInfo& hitInfo, const ItemDefinition* definition, VoxelChunk& chunk, int,
                              bool refreshChunks) {
    if (!definition) return;
    object.SetRotation(LookRotation(hitInfo.normal));
    if (refreshChunks) VantrelEnvironment::instance->ChunkRequestRefresh(chunk);
}

void Climbable::OnTextureChange(int texture) {
    for (const Ref<MeshRenderer>& sheet : object.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        std::vector<Vec4>& uvs = sheet->mesh->Edit().uvs;
        uvs.clear();
        BlockDef::GetFlipFaceUvs(texture, uvs, 1);
    }
}

void Climbable::PickItem() {
    if (MayBePicked()) RemoveFromWorld();
}

void Vine::AtStart() {
    Climbable::AtStart();
    // Looks again once the neighbours have had time to load, as the first look may have found them
    // empty.
    After(kVineRefreshDelay, [this] { RefreshItem(); });
}

void Vine::ItemAttachInt(const VoxelHitInfo& hitInfo, const ItemDefinition* definition, VoxelChunk& chunk,
                         int voxelIndex, bool) {
    // Passes true whatever the caller asked for, so a vine has its chunk refreshed even when
    // others would not.
    Climbable::ItemAttachInt(hitInfo, definition, chunk, voxelIndex, true);
    RefreshItem();
}

void Vine::RefreshItem() {
    const auto isFilled = [](Vec3 point) { return VantrelEnvironment::VoxelAt(point).hasContent != 0; };
    // The object stands in the supporting block and faces away from it, so one step forward is the
    // cell where the vine hangs.
    const Vec3 ownCell = object.Position() + object.Forward();
    // The top piece needs a free cell here and a block right above to cling to.
    object.Child(0).SetActive(!isFilled(ownCell) && isFilled(ownCell + kUp));
}
