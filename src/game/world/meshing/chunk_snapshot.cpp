/*
 * Fills the snapshot row by row, x fastest, then z, then y, which is the layout that Stride relies
 * on.
 */
#include "game/world/meshing/chunk_snapshot.h"

#include <algorithm>

void ChunkSnapshot::Take(const Neighbourhood& chunks) {
    static constexpr std::array<Voxel, CHUNK_SIZE> kAir{};
    Voxel* out = cells.data();
    for (int y = -1; y <= CHUNK_SIZE; ++y) {
        for (int z = -1; z <= CHUNK_SIZE; ++z) {
            // For y = -1, z = 5 this is (1, 0, 1), so the row comes from chunks 3, 4 and 5.
            const Vector3i chunk = ChunkOfCell({0, y, z}) + Vector3i::One;
            const auto rowOf = [&](int chunkX) {
                const VoxelChunk* source = chunks[chunk.y * 9 + chunk.z * 3 + chunkX];
                return source ? &source->voxels[IndexOfCell({0, y, z})] : kAir.data();
            };
            *out++ = rowOf(0)[CHUNK_SIZE_MINUS_ONE];
            out = std::copy_n(rowOf(1), CHUNK_SIZE, out);
            *out++ = rowOf(2)[0];
        }
    }
}
