/*
 * Changes the world at once but with its refresh switched off, and notes the chunks concerned.
 * Commit then refreshes and saves them, so a caller must end with it, or the batch neither redraws
 * nor saves what it changed.
 */
#include "game/village/buildings/voxel_batch.h"

#include <algorithm>
#include <set>

#include "game/world/environment/vantrel_environment.h"

void VoxelBatch::Place(Vector3i cell, const Ref<VoxelDefinition>& definition, Water water) {
    Note(VantrelEnvironment::instance->VoxelPlace(cell, definition, /*refresh=*/false, water == Water::Refresh));
}

bool VoxelBatch::Destroy(Vector3i cell, Water water) {
    const VoxelCell destroyed = VantrelEnvironment::instance->VoxelDestroy(cell, /*createChunkIfNotExists=*/false,
                                                                           /*refresh=*/false, water == Water::Refresh);
    Note(destroyed);
    return static_cast<bool>(destroyed);
}

void VoxelBatch::Note(const VoxelCell& cell) {
    // An empty result, such as Destroy gets for an empty cell, adds no chunk to the work.
    if (!cell) return;
    if (std::ranges::find(changed_, cell.chunk, &Ref<VoxelChunk>::Get) == changed_.end())
        changed_.push_back(cell.chunk);
    VantrelEnvironment::instance->GetNeighboursChunk(neighbours_, *cell.chunk, cell.voxelIndex);
}

void VoxelBatch::Commit() {
    VantrelEnvironment& world = *VantrelEnvironment::instance;
    std::set<Vector2i> columns;
    // Taking the list out leaves the batch empty and ready for use again.
    for (const Ref<VoxelChunk>& chunk : std::exchange(changed_, {})) {
        world.ChunkRequestRefresh(*chunk);
        columns.insert(chunk->Column());
    }
    // Saving goes by column, so chunks stacked in the same column share one save.
    for (Vector2i column : columns) world.SaveGameBinary(column);
    for (const Ref<VoxelChunk>& chunk : std::exchange(neighbours_, {})) world.ChunkRequestRefresh(*chunk);
}
