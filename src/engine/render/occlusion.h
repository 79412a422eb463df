// A coarse picture of how far large opaque faces block a camera's view, for leaving out what lies wholly behind them.
// It errs one way only. It knows which pixels' middles, the points that the driver shades, each face covers, so faces
// that meet along an edge cover the pixels along it together; and each square of 8 by 8 pixels counts as blocked only
// where every pixel is covered, and only as far as the farthest of the faces that cover it. So what it hides, no pixel
// would have shown.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/geometry.h"

// A flat opaque quad, its corners in order round it, and the way its front looks: seen from behind, it is not drawn,
// so it hides nothing.
struct Occluder {
    std::array<Vec3, 4> corners;
    Vec3 normal;
};

class OcclusionMap {
public:
    static constexpr int kCellPixels = 8;
    // A quad cut by the near and the far plane has at most six.
    static constexpr int kMostCorners = 6;

    // For the camera at `eye` that draws a picture of `pixels` through the view and projection.
    OcclusionMap(const Mat4& viewProjection, Vec3 eye, Int2 pixels);

    // Quads that the camera draws this frame, in the coordinates that `toWorld` takes into the world.
    void Add(const Mat4& toWorld, std::span<const Occluder> occluders);
    // Whether every point of the box lies behind the quads added.
    bool Hides(const Bounds& box) const;

    bool IsEmpty() const { return blockedCells_ == 0; }
    // The squares of 8 by 8 pixels that the quads block whole.
    int BlockedCells() const { return blockedCells_; }

private:
    struct Corner {
        Vec2 pixel;  // where it lands, in pixels from the bottom left
        float inverseDepth;
    };
    // Depths go as 1 / w, which is linear across the screen over a flat face, and 0 stands for none.
    struct Cell {
        float blocked;          // how far it is blocked
        float farthestCovered;  // of the faces that cover `covered`, the farthest within the cell
        uint64_t covered;       // the pixels that faces not yet counted in `blocked` cover, a bit each, row by row
    };

    void Fill(std::span<const Corner> polygon);
    // Of the cell's pixels, those that lie outside the picture, which count as covered.
    uint64_t OutsideBits(int x, int y) const;
    void Cover(int x, int y, uint64_t pixels, float inverseDepth);
    Vec2 PixelOf(Vec4 clip) const;

    Mat4 viewProjection_;
    Vec3 eye_;
    Int2 pixels_, cells_;
    std::vector<Cell> grid_;
    int blockedCells_ = 0;
};
