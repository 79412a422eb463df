/*
 * Floods light through the cells with two queues, one for cells that pass light on and one for
 * cells that have lost it. The setters write single cells and queue them; ProcessLightmapUpdates
 * then clears what depended on lost light and spreads afresh from the edges that remain. Each
 * change of a cell's light goes through Write, which asks for the meshes concerned.
 */
#include "game/world/environment/torch_light.h"

#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr int kStepCost = 2;

// What is left of a neighbour's light once it has entered the cell.
int Arriving(int light, VoxelCell cell) { return light - kStepCost - cell.voxel().opaque; }

// The cell at (a, b) of a chunk's outermost layer on one side.
int BorderCell(FaceDirection side, int a, int b) {
    const Vector3i normal = NormalOf(side);
    const int layer = normal.x + normal.y + normal.z > 0 ? CHUNK_SIZE_MINUS_ONE : 0;
    return IndexOfCell(normal.x != 0   ? Vector3i(layer, a, b)
                       : normal.y != 0 ? Vector3i(a, layer, b)
                                       : Vector3i(a, b, layer));
}

}  // namespace

void TorchLight::SetTorchLightmap(VoxelCell cell, uint8_t light) {
    Write(cell, light);
    spreadQueue_.push_back(cell);
}

void TorchLight::ClearTorchLightmap(VoxelCell cell) {
    if (cell.voxel().torchLight == 0) return;
    // The old light is noted before it is zeroed, since the removal needs it to tell which
    // neighbours it lit.
    removalQueue_.push_back({cell, cell.voxel().torchLight});
    Write(cell, 0);
}

void TorchLight::SpreadTorchLightmapAroundVoxel(VoxelCell cell) {
    for (FaceDirection side : kFaces) {
        if (const VoxelCell beside = cell.Beside(side))
            SpreadTorchLightToNeighbourVoxel(cell, beside.voxel().torchLight);
    }
}

void TorchLight::ComputeLightmap(VoxelChunk& chunk) {
    chunk.lightmapIsClear = chunk.needsLightmapRebuild = false;
    if (!env_.globalIllumination) return;
    for (const LightSource& source : chunk.lightSources) {
        const VoxelCell cell{&chunk, source.voxelIndex};
        // A cell that a neighbour already lights more strongly keeps that light.
        SetTorchLightmap(cell, std::max(source.lightIntensity, cell.voxel().torchLight));
    }
    ComputeTorchLightmap(chunk);
}

void TorchLight::ComputeTorchLightmap(VoxelChunk& chunk) {
    for (FaceDirection side : kFaces) {
        if (!chunk.Neighbour(side)) continue;
        for (int place = 0; place < CHUNK_SIZE * CHUNK_SIZE; ++place) {
            const VoxelCell own{&chunk, BorderCell(side, place / CHUNK_SIZE, place % CHUNK_SIZE)};
            if (own.voxel().isSolid()) continue;
            const VoxelCell beside = own.Beside(side);
            // The outer cell is queued, not the chunk's own, so that the spread makes the write
            // and carries on inwards.
            if (Arriving(beside.voxel().torchLight, own) > own.voxel().torchLight) spreadQueue_.push_back(beside);
        }
    }
}

void TorchLight::ProcessLightmapUpdates() {
    // Removal comes first because it fills the spread queue with the seeds that relight the gap.
    ProcessTorchLightmapRemoval();
    ProcessTorchLightmapSpread();
}

// Both queues grow while they are walked.
void TorchLight::ProcessTorchLightmapRemoval() {
    for (size_t next = 0; next < removalQueue_.size(); ++next) {
        // A copy, because the queue may move its storage as it grows.
        const auto [cell, light] = removalQueue_[next];
        for (FaceDirection side : kFaces) RemoveTorchLightFromNeighbourVoxel(cell.Beside(side), light);
    }
    // A weak source that a stronger one had outshone has just gone dark with it.
    for (const auto& [cell, light] : removalQueue_) {
        // A source taken away must be off its chunk's list by now, or it is lit again here.
        if (const LightSource* source = cell.chunk->FindLightSource(cell.voxelIndex)) {
            SetTorchLightmap(cell, source->lightIntensity);
        }
    }
    removalQueue_.clear();
}

void TorchLight::ProcessTorchLightmapSpread() {
    for (size_t next = 0; next < spreadQueue_.size(); ++next) {
        const VoxelCell cell = spreadQueue_[next];
        for (FaceDirection side : kFaces) SpreadTorchLightToNeighbourVoxel(cell.Beside(side), cell.voxel().torchLight);
    }
    spreadQueue_.clear();
}

void TorchLight::SpreadTorchLightToNeighbourVoxel(VoxelCell cell, int light) {
    if (!cell) return;
    const int arriving = Arriving(light, cell);
    // Only a brighter value is written, so the flood comes to an end.
    if (arriving <= cell.voxel().torchLight) return;
    Write(cell, arriving);
    // At 2 or less, nothing would be left for the next cell.
    if (arriving > kStepCost) spreadQueue_.push_back(cell);
}

void TorchLight::RemoveTorchLightFromNeighbourVoxel(VoxelCell cell, int light) {
    if (!cell || cell.voxel().torchLight == 0) return;
    // A lost light of 15 gave at most 13 to a neighbour of opacity 0. One that holds 14 has
    // another source and becomes a seed; one at 13 is cleared, and relit later if something else
    // reaches it.
    const bool isLitFromElsewhere = Arriving(light, cell) < cell.voxel().torchLight;
    isLitFromElsewhere ? spreadQueue_.push_back(cell) : ClearTorchLightmap(cell);
}

void TorchLight::Write(VoxelCell cell, int light) {
    cell.voxel().torchLight = light;
    cell.chunk->lightmapIsClear = false;
    env_.ChunkRequestRefresh(*cell.chunk);
    env_.RebuildNeighboursIfNeeded(*cell.chunk, cell.voxelIndex);
}
