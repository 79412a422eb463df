/*
 * Joins faces that look alike in two passes. AddQuad stretches the newest rectangle of a slice
 * along its row while the cells come in, and MergeRows, called at the flush, stacks rows of equal
 * start and width. Both compare only with the latest candidate, which is why the order of the
 * cells matters.
 */
#include "game/world/meshing/greedy_mesher.h"

namespace {

// Which axes of the chunk a slice's own stand for.
struct SliceAxes {
    int x, y, depth;
};

constexpr SliceAxes AxesOf(FaceDirection face) {
    // Faces 2 and 3 share entry 1: rows run along z, stack along y, and lie at a depth in x.
    constexpr SliceAxes kByPair[] = {{0, 2, 1}, {2, 1, 0}, {0, 1, 2}};
    return kByPair[static_cast<int>(face) / 2];
}

}  // namespace

void VantrelGreedyMesher::AddQuad(FaceDirection face, Vector3i cell, const FaceLook& look) {
    const SliceAxes axes = AxesOf(face);
    const uint8_t at[] = {uint8_t(cell.x), uint8_t(cell.y), uint8_t(cell.z)};
    Slice& slice = SliceOf(face, at[axes.depth]);
    if (!slice.empty()) {
        Quad& last = slice.back();
        if (last.y == at[axes.y] && last.x + last.width == at[axes.x] && last.look == look) {
            ++last.width;
            return;
        }
    }
    slice.push_back({at[axes.x], at[axes.y], 1, 1, look});
}

void VantrelGreedyMesher::MergeRows(Slice& slice) {
    std::array<Quad*, CHUNK_SIZE> latestStartingAt{};
    for (Quad& quad : slice) {
        Quad*& below = latestStartingAt[quad.x];
        if (below && below->width == quad.width && below->y + below->height == quad.y && below->look == quad.look) {
            // A height of 0 makes FlushTriangles skip the merged row; erasing it here would shift
            // the quads that the pointers refer to.
            below->height += std::exchange(quad.height, 0);
        } else {
            below = &quad;
        }
    }
}

Bounds VantrelGreedyMesher::BoxOf(FaceDirection face, int depth, const Quad& quad) {
    const SliceAxes axes = AxesOf(face);
    float corner[3], size[3];
    corner[axes.x] = quad.x;
    corner[axes.y] = quad.y;
    corner[axes.depth] = depth;
    size[axes.x] = quad.width;
    size[axes.y] = quad.height;
    size[axes.depth] = 1;
    const Vec3 min = Vec3(corner[0], corner[1], corner[2]) - Vec3(CHUNK_HALF_SIZE);
    return {min, min + Vec3(size[0], size[1], size[2])};
}
