#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNone = INFINITY;
// A quad seen this nearly edge on covers next to nothing.
constexpr float kFacingMargin = 1e-3f;
// In pixels: a pixel's middle counts as covered only this far inside every edge, more than the driver moves a corner
// to its grid of fractions of a pixel, or a corner of one face in the middle of another's edge lies off that edge.
constexpr float kInsideMargin = 0.01f;
// What a box must lie behind a quad by, in metres and as a share of its distance, so that the depth buffer's own
// rounding can never bring it forward.
constexpr float kDepthMargin = 0.01f, kDepthShare = 1e-4f;
constexpr int kCell = OcclusionMap::kCellPixels;
constexpr uint64_t kAll = ~uint64_t{0};

// An edge this nearly along a row bounds the rows instead.
constexpr float kLeastSlant = 1e-6f;
// Beyond any picture, where rounding down still fits an int.
constexpr float kFarOff = 1 << 24;

// Rounds down without a call to the library: what lies far off either way comes back as far off, never wrapped.
int FloorOf(float value) {
    value = value > -kFarOff ? std::min(value, kFarOff) : -kFarOff;
    const int truncated = int(value);
    return truncated - (value < float(truncated));
}

// The pixels `from` to `to` of a row of a cell, as bits.
uint64_t RowBits(int from, int to, int row) { return (0xFFull >> (kCell - 1 - to) & 0xFFull << from) << (kCell * row); }

// The part of a convex polygon, in clip space, on the inner side of a plane: where dot(plane, point) >= 0.
void ClipAgainst(Vec4 plane, const std::vector<Vec4>& from, std::vector<Vec4>& to) {
    to.clear();
    for (size_t i = 0; i < from.size(); ++i) {
        const Vec4 a = from[i], b = from[(i + 1) % from.size()];
        const float da = glm::dot(plane, a), db = glm::dot(plane, b);
        if (da >= 0) to.push_back(a);
        if ((da >= 0) != (db >= 0)) to.push_back(a + (b - a) * (da / (da - db)));
    }
}

}  // namespace

OcclusionMap::OcclusionMap(const Mat4& viewProjection, Vec3 eye, Int2 pixels)
    : viewProjection_(viewProjection),
      eye_(eye),
      pixels_(glm::max(pixels, Int2(1))),
      cells_((pixels_ + (kCell - 1)) / kCell) {}

Vec2 OcclusionMap::PixelOf(Vec4 clip) const { return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(pixels_); }

void OcclusionMap::Add(const Mat4& toWorld, std::span<const Occluder> occluders) {
    if (occluders.empty()) return;
    const Mat4 toClip = viewProjection_ * toWorld;
    const Vec3 eye = TransformPoint(glm::inverse(toWorld), eye_);
    // What the camera draws: behind its near plane (z >= -w) and before its far one (z <= w).
    constexpr Vec4 kNear{0, 0, 1, 1}, kFar{0, 0, -1, 1};
    thread_local std::vector<Vec4> quad, nearer, clipped;
    thread_local std::vector<Corner> corners;
    for (const Occluder& occluder : occluders) {
        if (Dot(eye - occluder.corners[0], occluder.normal) <= kFacingMargin) continue;
        quad.clear();
        bool within = true;
        for (Vec3 corner : occluder.corners) {
            const Vec4 clip = quad.emplace_back(toClip * Vec4(corner, 1));
            within &= std::abs(clip.z) <= clip.w;
        }
        if (within) {
            clipped.swap(quad);
        } else {
            ClipAgainst(kNear, quad, nearer);
            ClipAgainst(kFar, nearer, clipped);
        }
        corners.clear();
        for (Vec4 clip : clipped) {
            if (clip.w <= 0) break;
            corners.push_back({PixelOf(clip), 1 / clip.w});
        }
        if (corners.size() == clipped.size()) Fill(corners);
    }
}

void OcclusionMap::Fill(std::span<const Corner> polygon) {
    const size_t count = polygon.size();
    if (count < 3) return;
    // Twice the signed area, and the triangle of the fan that spans the most, for the depth's slopes.
    float area = 0, widest = 0, leastInverse = kNone;
    size_t wide = 1;
    Vec2 low(kNone), high(-kNone);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = polygon[i].pixel, b = polygon[(i + 1) % count].pixel;
        area += a.x * b.y - a.y * b.x;
        low = glm::min(low, a);
        high = glm::max(high, a);
        leastInverse = std::min(leastInverse, polygon[i].inverseDepth);
        if (i + 1 < count) {
            const Vec2 d1 = a - polygon[0].pixel, d2 = b - polygon[0].pixel;
            const float spans = std::abs(d1.x * d2.y - d1.y * d2.x);
            if (spans > widest) widest = spans, wide = i;
        }
    }
    if (std::abs(area) < kInsideMargin || widest < kInsideMargin) return;

    // 1 / w = slope.x * x + slope.y * y + offset, across the quad's plane.
    const Corner& p0 = polygon[0];
    const Corner& p1 = polygon[wide];
    const Corner& p2 = polygon[wide + 1];
    const Vec2 d1 = p1.pixel - p0.pixel, d2 = p2.pixel - p0.pixel;
    const float det = d1.x * d2.y - d1.y * d2.x;
    const float i1 = p1.inverseDepth - p0.inverseDepth, i2 = p2.inverseDepth - p0.inverseDepth;
    const Vec2 slope{(i1 * d2.y - i2 * d1.y) / det, (i2 * d1.x - i1 * d2.x) / det};
    const float offset = p0.inverseDepth - glm::dot(slope, p0.pixel);

    // Row by row, a pixel's middle lies inside where it is right of every left edge and left of every right one: each
    // such bound is `start + step * row` in pixels. Edges along a row bound the rows instead.
    struct Bound {
        float start, step;
    };
    std::array<Bound, kMostCorners> lefts, rights;
    int leftCount = 0, rightCount = 0;
    float lowestRow = std::max(low.y, -1.0f), highestRow = std::min(high.y, pixels_.y + 1.0f);
    const float turn = area > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 from = polygon[i].pixel, along = polygon[(i + 1) % count].pixel - from;
        const float length = Length(along);
        if (length == 0) continue;
        // Inside where a * x + b * y + c > kInsideMargin, in pixels from the edge.
        const float a = -turn * along.y / length, b = turn * along.x / length;
        float c = -(a * from.x + b * from.y) - kInsideMargin;
        if (std::abs(a) >= kLeastSlant) {
            const Bound bound{-(b * 0.5f + c) / a, -b / a};
            (a > 0 ? lefts[leftCount++] : rights[rightCount++]) = bound;
            continue;
        }
        // What the slant moves the edge by across the picture.
        c -= std::abs(a) * (pixels_.x + 1);
        if (b > 0) {
            lowestRow = std::max(lowestRow, -c / b);
        } else {
            highestRow = std::min(highestRow, -c / b);
        }
    }

    // The rows whose middles lie strictly between.
    const int firstRow = std::max(0, FloorOf(lowestRow - 0.5f) + 1);
    const int lastRow = std::min(pixels_.y - 1, -FloorOf(0.5f - highestRow) - 1);
    if (firstRow > lastRow) return;
    // The pixels of a row whose middles lie inside, from the first to the last; none when the first is the greater.
    const auto spanOf = [&](int row) {
        float from = -1, to = pixels_.x + 1.0f;
        for (int i = 0; i < leftCount; ++i) from = std::max(from, lefts[i].start + lefts[i].step * row);
        for (int i = 0; i < rightCount; ++i) to = std::min(to, rights[i].start + rights[i].step * row);
        return Int2(std::max(0, FloorOf(from - 0.5f) + 1), std::min(pixels_.x - 1, -FloorOf(0.5f - to) - 1));
    };

    if (grid_.empty()) {
        grid_.resize(size_t(cells_.x) * cells_.y);
        for (int x = 0; x < cells_.x; ++x)
            grid_[size_t(cells_.y - 1) * cells_.x + x].covered = OutsideBits(x, cells_.y - 1);
        for (int y = 0; y < cells_.y; ++y)
            grid_[size_t(y) * cells_.x + cells_.x - 1].covered = OutsideBits(cells_.x - 1, y);
    }
    // Band by band of cells: those that every row of the band covers whole, and those at the ends bit by bit.
    const float leastSlope = (std::min(slope.x, 0.0f) + std::min(slope.y, 0.0f)) * (kCell - 1);
    std::array<Int2, kCell> spans;
    for (int band = firstRow / kCell; band <= lastRow / kCell; ++band) {
        int outer = pixels_.x, outerEnd = -1, inner = 0, innerEnd = pixels_.x - 1;
        for (int row = 0; row < kCell; ++row) {
            const int y = band * kCell + row;
            if (y >= pixels_.y) {
                spans[row] = {0, pixels_.x - 1};  // outside the picture, as good as covered
                continue;
            }
            spans[row] = y < firstRow || y > lastRow ? Int2(1, 0) : spanOf(y);
            inner = std::max(inner, spans[row].x);
            innerEnd = std::min(innerEnd, spans[row].y);
            if (spans[row].x > spans[row].y) continue;
            outer = std::min(outer, spans[row].x);
            outerEnd = std::max(outerEnd, spans[row].y);
        }
        if (outer > outerEnd) continue;
        // The cells wholly within [inner, innerEnd] need no bits.
        const int wholeFrom = (inner + kCell - 1) / kCell, wholeTo = (innerEnd + 1) / kCell - 1;
        for (int cell = outer / kCell; cell <= outerEnd / kCell; ++cell) {
            uint64_t mask = kAll;
            if (cell < wholeFrom || cell > wholeTo) {
                mask = 0;
                const int left = cell * kCell, right = left + kCell - 1;
                for (int row = 0; row < kCell; ++row) {
                    const int start = std::max(spans[row].x, left), end = std::min(spans[row].y, right);
                    if (start <= end) mask |= RowBits(start - left, end - left, row);
                }
                if (mask == 0) continue;
            }
            // The farthest the quad lies at a pixel's middle within the cell is where 1 / w is least.
            const float inverse = glm::dot(slope, Vec2(cell, band) * float(kCell) + 0.5f) + offset + leastSlope;
            Cover(cell, band, mask, std::max(leastInverse, inverse));
        }
    }
}

uint64_t OcclusionMap::OutsideBits(int x, int y) const {
    uint64_t bits = 0;
    const int columns = pixels_.x - x * kCell, rows = pixels_.y - y * kCell;
    for (int row = 0; row < kCell; ++row) {
        if (row >= rows) {
            bits |= RowBits(0, kCell - 1, row);
        } else if (columns < kCell) {
            bits |= RowBits(columns, kCell - 1, row);
        }
    }
    return bits;
}

void OcclusionMap::Cover(int x, int y, uint64_t pixels, float inverseDepth) {
    Cell& cell = grid_[size_t(y) * cells_.x + x];
    const auto block = [&](float until) {
        if (until <= cell.blocked) return;
        if (cell.blocked == 0) ++blockedCells_;
        cell.blocked = until;
    };
    const bool atTheEdge = x == cells_.x - 1 || y == cells_.y - 1;
    if (pixels == kAll || (atTheEdge && (pixels | OutsideBits(x, y)) == kAll)) return block(inverseDepth);
    const bool isFirst = (cell.covered & ~(atTheEdge ? OutsideBits(x, y) : 0)) == 0;
    cell.covered |= pixels;
    cell.farthestCovered = isFirst ? inverseDepth : std::min(cell.farthestCovered, inverseDepth);
    if (cell.covered != kAll) return;
    block(cell.farthestCovered);
    cell.covered = atTheEdge ? OutsideBits(x, y) : 0;
}

bool OcclusionMap::Hides(const Bounds& box) const {
    if (blockedCells_ == 0) return false;
    float nearest = kNone;
    Vec2 low(kNone), high(-kNone);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec4 clip = viewProjection_ * Vec4(point, 1);
        // Reaching before the near plane, it may cover any part of the screen.
        if (!(clip.w > 0) || clip.z < -clip.w) return false;
        nearest = std::min(nearest, clip.w);
        const Vec2 pixel = PixelOf(clip);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    const int left = std::max(0, FloorOf(low.x / kCell)), right = std::min(cells_.x - 1, FloorOf(high.x / kCell));
    const int bottom = std::max(0, FloorOf(low.y / kCell)), top = std::min(cells_.y - 1, FloorOf(high.y / kCell));
    if (left > right || bottom > top) return false;
    const float limit = nearest - kDepthMargin - kDepthShare * nearest;
    if (limit <= 0) return false;
    const float inverseLimit = 1 / limit;
    for (int y = bottom; y <= top; ++y) {
        const Cell* row = &grid_[size_t(y) * cells_.x];
        for (int x = left; x <= right; ++x) {
            if (!(row[x].blocked > inverseLimit)) return false;
        }
    }
    return true;
}
