// Spreads the light of torches and glowing blocks from cell to cell, and takes it back. A step costs 2 and the opacity
// of the cell that it enters.
#pragma once

#include <vector>

#include "game/world/voxel/voxel_chunk.h"

class VantrelEnvironment;

class TorchLight {
public:
    explicit TorchLight(VantrelEnvironment& env) : env_(env) {}

    // These change one cell. The rest follows in ProcessLightmapUpdates.
    void SetTorchLightmap(VoxelCell cell, uint8_t light);
    void ClearTorchLightmap(VoxelCell cell);
    // The cell takes what light its neighbours can give it.
    void SpreadTorchLightmapAroundVoxel(VoxelCell cell);
    // Lights a chunk's own sources, and lets its neighbours' light in.
    void ComputeLightmap(VoxelChunk& chunk);

    void ProcessLightmapUpdates();

private:
    struct LightmapRemovalNode {
        VoxelCell cell;
        uint8_t light;  // that it had
    };

    void ComputeTorchLightmap(VoxelChunk& chunk);
    void ProcessTorchLightmapRemoval();
    void ProcessTorchLightmapSpread();
    void SpreadTorchLightToNeighbourVoxel(VoxelCell cell, int light);
    void RemoveTorchLightFromNeighbourVoxel(VoxelCell cell, int light);
    void Write(VoxelCell cell, int light);

    VantrelEnvironment& env_;
    std::vector<VoxelCell> spreadQueue_;
    std::vector<LightmapRemovalNode> removalQueue_;
};
