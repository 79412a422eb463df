// Merges the faces of a chunk's cells into larger rectangles wherever they look alike.
#pragma once

#include <array>
#include <vector>

#include "base/geometry.h"
#include "game/world/voxel/grid.h"

struct FaceLook {
    int slot = 0;
    int tile = 0;
    std::array<float, 4> lights{};  // packed, in the order of the face's vertices

    bool operator==(const FaceLook&) const = default;
};

class VantrelGreedyMesher {
public:
    // Cells must come in the order of their indices.
    void AddQuad(FaceDirection face, Vector3i cell, const FaceLook& look);

    // Calls emit(face, box, look) for each rectangle and forgets it. The rectangle is that face of the box, which is
    // given from the chunk's middle.
    template <class Emit>
    void FlushTriangles(Emit emit) {
        for (FaceDirection face : kFaces) {
            for (int depth = 0; depth < CHUNK_SIZE; ++depth) {
                Slice& slice = SliceOf(face, depth);
                MergeRows(slice);
                for (const Quad& quad : slice) {
                    if (quad.height > 0) emit(face, BoxOf(face, depth, quad), quad.look);
                }
                slice.clear();
            }
        }
    }

private:
    struct Quad {
        uint8_t x, y, width;
        uint8_t height;  // 0 once it has been merged into another
        FaceLook look;
    };
    // The faces that look the same way and lie in one plane.
    using Slice = std::vector<Quad>;

    Slice& SliceOf(FaceDirection face, int depth) { return slices_[static_cast<int>(face) * CHUNK_SIZE + depth]; }
    static void MergeRows(Slice& slice);
    static Bounds BoxOf(FaceDirection face, int depth, const Quad& quad);

    std::array<Slice, kFaceCount * CHUNK_SIZE> slices_;
};
