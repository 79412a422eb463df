// A copy of a chunk's cells with one layer of its neighbours' round them, for a worker thread to mesh.
#pragma once

#include <array>

#include "game/world/voxel/voxel_chunk.h"

struct ChunkSnapshot {
    static constexpr int CHUNK_SIZE_PLUS_2 = 18;
    static constexpr int V_ONE_Z_ROW = CHUNK_SIZE_PLUS_2;
    static constexpr int V_ONE_Y_ROW = CHUNK_SIZE_PLUS_2 * CHUNK_SIZE_PLUS_2;

    // By (dy + 1) * 9 + (dz + 1) * 3 + (dx + 1), with the chunk itself in the middle. A missing one is air.
    using Neighbourhood = std::array<const VoxelChunk*, 27>;

    std::array<Voxel, V_ONE_Y_ROW * CHUNK_SIZE_PLUS_2> cells;

    // How far apart in `cells` two cells lie.
    static constexpr int Stride(Vector3i offset) { return offset.y * V_ONE_Y_ROW + offset.z * V_ONE_Z_ROW + offset.x; }
    // Each coordinate in -1..16.
    static constexpr int IndexOf(Vector3i local) { return Stride(local + Vector3i::One); }

    void Take(const Neighbourhood& chunks);
};
