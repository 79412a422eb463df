/*
 * Walks rays through the voxel grid and filters the cells they cross. FindFirst ends the walk at
 * the first cell that passes a test, while CollectBlocks goes the whole distance and gathers each
 * match; the public grid queries differ only in the test they hand over. PhysicRaycast leaves the
 * grid aside and asks the physics colliders.
 */
#include "game/world/editing/block_ray.h"

#include "engine/physics/physics.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/voxel/voxel_raycast.h"

namespace {

// In world units, and itself excluded: a collider 1 high can be stepped onto, one 1.25 high can't.
constexpr float kHighestStep = 1.25f;

using CellTest = std::function<bool(Vector3i cell, Voxel voxel)>;

// On failure `block` is zero, which is also a real cell, so only the returned value tells a hit
// from a miss.
bool FindFirst(const Ray& ray, float distance, Vector3i& block, const CellTest& test) {
    bool found = false;
    block = Vector3i::Zero;
    VoxelRaycast::Raycast(ray, distance, [&](Vector3i cell, Vector3i) {
        // The height is tested first, so cells above or below the world are never looked up and
        // never match, not even as empty ones.
        found = cell.y >= 0 && cell.y < VoxelConfig::ChunkY && test(cell, VantrelEnvironment::VoxelAt(cell));
        if (found) block = cell;
        return found;
    });
    return found;
}

void CollectBlocks(const Ray& ray, float distance, std::vector<Vector3i>& list, const CellTest& test) {
    list.clear();
    VoxelRaycast::Raycast(ray, distance, [&](Vector3i cell, Vector3i) {
        // Empty cells are dropped here, so the tests may rely on the voxel having a type.
        if (const Voxel voxel = VantrelEnvironment::VoxelAt(cell); voxel.hasContent && test(cell, voxel))
            list.push_back(cell);
        return false;
    });
}

}  // namespace

bool BlockRay::Raycast(const Ray& ray, Vector3i& block, float distance, bool ignoreRayCast, bool ignoreTrigger) {
    return FindFirst(ray, distance, block, [=](Vector3i, Voxel voxel) {
        if (!voxel.hasContent) return false;
        const VoxelDefinition& type = voxel.type();
        // Each switch only removes candidates: with `ignoreRayCast` set, a block must have its own
        // `ignoresRayCast` flag to be hit.
        return type.DefId != block_id::kSaveFlag && (type.ignoresRayCast || !ignoreRayCast) &&
               !(type.triggerCollapse && ignoreTrigger);
    });
}

bool BlockRay::RaycastEmpty(const Ray& ray, Vector3i& block, float distance, bool, bool ignoreTrigger) {
    return FindFirst(ray, distance, block, [=](Vector3i, Voxel voxel) {
        // The empty check must stay first, as the type is only read for a cell with content.
        return !voxel.hasContent || (ignoreTrigger && (!voxel.type().ignoresRayCast || voxel.type().triggerCollapse));
    });
}

void BlockRay::RaycastAll(std::vector<Vector3i>& list, const Ray& ray, float distance, bool ignoreWater) {
    CollectBlocks(ray, distance, list, [=](Vector3i cell, Voxel voxel) {
        if (cell.y < 0 || cell.y > VoxelConfig::ChunkY) return false;
        const VoxelDefinition& type = voxel.type();
        const bool isLiquid = type.renderType == RenderType::Water || type.renderType == RenderType::Lava;
        // Site blocks count whatever their flag says, so an unfinished building can be tapped.
        return type.ignoresRayCast || (ignoreWater && isLiquid) || type.state == BlockState::Building;
    });
}

std::vector<Vector3i> BlockRay::RaycastAll(const Ray& ray, float distance, bool) {
    std::vector<Vector3i> list;
    CollectBlocks(ray, distance, list, [](Vector3i, Voxel voxel) {
        return voxel.type().ignoresRayCast && !voxel.hasWater() && voxel.type().renderType != RenderType::CutoutCross;
    });
    return list;
}

bool BlockRay::PhysicRaycast(const Ray& ray, float distance, LayerMask layerMark) {
    const std::optional<RayHit> hit = Physics::Raycast(ray, distance, layerMark);
    // Only the one hit is judged: a trigger in front gives false, even with a low solid step
    // behind it. The height is that of the collider's bounds, not of its top above the ground.
    return hit && !hit->collider->IsTrigger() && hit->collider->GetBounds().Size().y < kHighestStep;
}
