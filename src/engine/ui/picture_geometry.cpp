/*
 * Turns a picture's settings into textured quads, and maps a point of the rectangle back to a
 * place in the picture. AddTo picks a path by draw mode: sliced and tiled pictures both start from
 * the three bands that Slice cuts on each axis, while filled ones cut the same share out of the
 * rectangle and the texture. ShareAt repeats the border arithmetic in reverse, so a change to how
 * bands are laid out has to be made in both places.
 */
#include "engine/ui/picture_geometry.h"

namespace ui {
namespace {

using Corners = VertexBuffer::Corners;

// A fill below this draws nothing, and a sector that is this close to full is drawn whole.
constexpr float kLeastFill = 0.001f;
constexpr double kMostTiledQuads = 16250;

// A stretch of the rectangle along one axis, and the stretch of the texture that shows there.
struct Band {
    float from, to;
    float uvFrom, uvTo;
};

// The three bands of one axis: the low border, the middle and the high border.
using Slices = std::array<Band, 3>;

Vec2 BorderAlong(const Margins& border, int axis) {
    return axis == Horizontal ? Vec2(border.left, border.right) : Vec2(border.bottom, border.top);
}

// Borders that are too wide for the rectangle shrink until they meet.
Vec2 FitBorder(Vec2 border, float length) {
    // Both sides shrink by one factor: borders of 30 and 50 in a length of 40 become 15 and 25.
    const float total = border.x + border.y;
    return total > length && total != 0 ? border * (length / total) : border;
}

// The share is in fractions of the whole, from 0 to 1.
Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.min + whole.size * share.min, whole.size * share.size};
}

// Cuts a quad along a line from one corner, the hub. What is left is the side of the line that holds the hub's upright
// edge, or, when not `inverted`, its level edge.
void CutQuad(Corners& quad, Vec2 slope, bool inverted, int corner) {
    // Corners run clockwise from the bottom left, so the neighbour straight above or below the hub
    // comes next after an even corner and before an odd one.
    const bool isOdd = corner % 2 == 1;
    Vec2& opposite = quad[(corner + 2) % 4];
    Vec2& upright = quad[(corner + (isOdd ? 3 : 1)) % 4];
    Vec2& level = quad[(corner + (isOdd ? 1 : 3)) % 4];
    // Dividing by the larger part of the slope stretches the line until it meets a far edge. At 30
    // degrees it leaves through the upright far edge, at 0.5 / 0.87 = 0.58 of the height.
    const Vec2 exit = quad[corner] + (opposite - quad[corner]) * slope / std::max(slope.x, slope.y);
    // Either two corners meet at the exit and the quad becomes a triangle, or the exit lies on the
    // other far edge and four corners remain. The same two assignments cover both cases.
    if (inverted) {
        opposite.x = exit.x;
        level = exit;
    } else {
        opposite.y = exit.y;
        upright = exit;
    }
}

// Holds references to the picture and the buffer, so it must not outlive the call that made it.
class Builder {
public:
    Builder(const PictureGeometry& picture, VertexBuffer& buffer)
        : source_(picture.source),
          settings_(picture.settings),
          rect_(picture.rect),
          color_(picture.color),
          buffer_(buffer) {}

    void AddSimple(bool preserveAspect) {
        if (HasArea()) buffer_.AddQuad(DrawingRect(preserveAspect), source_.uv, color_);
    }

    void AddSliced() {
        // Without borders there is nothing to slice, and the whole picture is stretched, even when
        // the centre is not to be filled.
        if (!HasBorder()) return AddSimple(false);
        const Slices columns = Slice(Horizontal), rows = Slice(Vertical);
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) {
                if (settings_.fillCenter || column != 1 || row != 1) Add(columns[column], rows[row]);
            }
        }
    }

    // Answers false only when the tiles had to be made larger than asked to stay within the limit.
    bool AddTiled() {
        if (!settings_.fillCenter && !HasBorder()) return true;
        const Slices columns = Slice(Horizontal), rows = Slice(Vertical);
        const Vec2 region(columns[1].to - columns[1].from, rows[1].to - rows[1].from);
        // The size of the repeated middle in units of the rectangle: 64 pixels with borders of 8
        // on both sides and a density of 2 give 48 / 2 = 24.
        Vec2 tile = (source_.uv.size * source_.textureSize - source_.border.Total()) / Density();
        for (int axis : {Horizontal, Vertical}) {
            // A picture that is all border on this axis has no middle to repeat, so one tile
            // covers the region and nothing is divided by 0.
            if (tile[axis] <= 0) tile[axis] = region[axis];
        }
        // A texture that wraps needs only one quad, with coordinates that run past its end: a
        // region of 240 and a tile of 24 repeat it 10 times.
        if (!HasBorder() && source_.repeats) {
            const Vec2 times = region / tile;
            buffer_.AddQuad(rect_, {source_.uv.min * times, source_.uv.size * times}, color_);
            return true;
        }

        // Rounded up so that a cut tile closes the region. A tiny tile can give more than an int
        // holds, hence the doubles.
        glm::dvec2 count(region.x > 0 ? std::ceil(region.x / tile.x) : 0,
                         region.y > 0 ? std::ceil(region.y / tile.y) : 0);
        const bool withinLimit = LimitTiles(count);
        // Fewer tiles must still cover the region, so they grow: 1000 units in 100 tiles makes
        // each 10 wide.
        if (!withinLimit) tile = region / Vec2(count);
        AddTiles(columns, rows, Tiles(columns[1], tile.x, count.x), Tiles(rows[1], tile.y, count.y));
        return withinLimit;
    }

    void AddFilled() {
        const float amount = settings_.fillAmount;
        if (amount < kLeastFill || !HasArea()) return;
        if (amount >= 1) return AddSimple(settings_.preserveAspect);
        // Keeps the origin from 0 to 3, the range that the corner arithmetic below works with.
        const int origin = settings_.fillOrigin & 3;
        switch (settings_.fillMethod) {
            // Origin 1 fills from the far end: an amount of 0.3 shows the stretch from 0.7 to 1.
            case FillMethod::Horizontal: return AddShare({{origin == 1 ? 1 - amount : 0, 0}, {amount, 1}});
            case FillMethod::Vertical: return AddShare({{0, origin == 1 ? 1 - amount : 0}, {1, amount}});
            case FillMethod::Radial90: return AddSector({{0, 0}, {1, 1}}, amount, origin);
            case FillMethod::Radial180: return AddHalves(origin);
            case FillMethod::Radial360: return AddQuarters(origin);
        }
    }

private:
    bool HasArea() const { return source_.size.x > 0 && source_.size.y > 0; }
    bool HasBorder() const { return source_.border != Margins(); }
    float Density() const { return source_.pixelsPerUnit * source_.borderDensity; }

    Rect DrawingRect(bool preserveAspect) const {
        if (!preserveAspect || rect_.IsEmpty()) return rect_;
        // The axis with the larger ratio shrinks to match the other. A square picture in 200 by
        // 100 has ratios of 4 and 2 if it is 50 wide, so the width is halved. An empty rectangle
        // has left already, as its ratio of 0 cannot be divided by.
        const Vec2 ratio = rect_.size / source_.size;
        const Vec2 shrink = std::min(ratio.x, ratio.y) / ratio;
        // The point that stays in place while the rectangle shrinks round it.
        const Vec2 fixed = settings_.centersPicture ? rect_.Center() : Vec2(0);
        return {fixed + (rect_.min - fixed) * shrink, rect_.size * shrink};
    }

    Slices Slice(int axis) const {
        const Vec2 pixels = BorderAlong(source_.border, axis);
        // Only the border on the rectangle shrinks to fit. The one on the texture stays whole, so
        // a narrow picture shows its borders squeezed, not cut off.
        const Vec2 border = FitBorder(pixels / Density(), rect_.size[axis]),
                   uvBorder = pixels / source_.textureSize[axis];
        const float from = rect_.min[axis], to = rect_.Max()[axis];
        const float uvFrom = source_.uv.min[axis], uvTo = source_.uv.Max()[axis];
        const Band middle{from + border.x, to - border.y, uvFrom + uvBorder.x, uvTo - uvBorder.y};
        return {Band{from, middle.from, uvFrom, middle.uvFrom}, middle, Band{middle.to, to, middle.uvTo, uvTo}};
    }

    void Add(const Band& x, const Band& y) {
        buffer_.AddQuad({Vec2(x.from, y.from), {x.from, y.to}, {x.to, y.to}, {x.to, y.from}},
                        {Vec2(x.uvFrom, y.uvFrom), {x.uvFrom, y.uvTo}, {x.uvTo, y.uvTo}, {x.uvTo, y.uvFrom}}, color_);
    }

    // Lowers counts that would give too many quads, and then answers false.
    bool LimitTiles(glm::dvec2& count) const {
        glm::dvec2 allowed;
        if (settings_.fillCenter) {
            // The border adds a column on both sides and a row at both ends.
            const double rim = HasBorder() ? 2 : 0;
            const glm::dvec2 whole = count + rim;
            if (whole.x * whole.y <= kMostTiledQuads) return true;
            // The root lowers both axes alike, so the tiles keep their proportions: 650 by 100
            // without a border is four times the limit, and becomes 325 by 50.
            allowed = whole * std::sqrt(kMostTiledQuads / (whole.x * whole.y)) - rim;
        } else {
            // With the centre left out, only the four edges and the four corners count, so the
            // total grows with the sum of the counts and not with their product.
            if ((count.x + count.y + 2) * 2 <= kMostTiledQuads) return true;
            allowed = count * ((kMostTiledQuads - 4) / (2 * (count.x + count.y)));
        }
        // Rounding down stays within the limit, and at least 1 is left because the caller divides
        // by the count.
        count = glm::clamp(glm::floor(allowed), 1.0, kMostTiledQuads);
        return false;
    }

    // The last one is cut off.
    static std::vector<Band> Tiles(const Band& region, float tile, double count) {
        std::vector<Band> tiles;
        for (int index = 0; index < count; ++index) {
            // A region of 100 with tiles of 24 takes 5, the last from 96 to 100, and it shows the
            // first 4 / 24 of the texture's stretch.
            const float from = region.from + index * tile, to = std::min(from + tile, region.to);
            tiles.push_back({from, to, region.uvFrom, Lerp(region.uvFrom, region.uvTo, (to - from) / tile)});
        }
        return tiles;
    }

    void AddTiles(const Slices& columns, const Slices& rows, const std::vector<Band>& across,
                  const std::vector<Band>& up) {
        if (settings_.fillCenter) {
            for (const Band& y : up) {
                for (const Band& x : across) Add(x, y);
            }
        }
        if (!HasBorder()) return;
        // The sides repeat upwards and the top and bottom repeat across, each stretched over the
        // border's own thickness, while the corners are drawn once.
        for (const Band& y : up) Add(columns[0], y), Add(columns[2], y);
        for (const Band& x : across) Add(x, rows[0]), Add(x, rows[2]);
        for (const Band& y : {rows[0], rows[2]}) Add(columns[0], y), Add(columns[2], y);
    }

    void AddShare(const Rect& share) {
        // Cutting both by the same share uncovers the picture without squeezing it.
        buffer_.AddQuad(PartOf(DrawingRect(settings_.preserveAspect), share), PartOf(source_.uv, share), color_);
    }

    // A quarter turn about one corner of a part of the picture.
    void AddSector(const Rect& share, float fill, int corner) {
        if (fill < kLeastFill) return;
        Corners positions = VertexBuffer::CornersOf(PartOf(DrawingRect(settings_.preserveAspect), share));
        Corners uvs = VertexBuffer::CornersOf(PartOf(source_.uv, share));
        // From an even corner a clockwise sweep begins at the upright edge, and from an odd one at
        // the level edge, so the side to keep depends on both. The angle is measured from the
        // level edge, which is why an inverted cut uses what remains of the fill.
        const bool inverted = settings_.fillClockwise != (corner % 2 == 1);
        if (fill <= 1 - kLeastFill) {
            const float angle = (inverted ? 1 - fill : fill) * kPi / 2;
            // Positions and texture coordinates get the same cut, which keeps the picture still
            // while the edge sweeps over it.
            for (Corners* quad : {&positions, &uvs})
                CutQuad(*quad, {std::cos(angle), std::sin(angle)}, inverted, corner);
        }
        buffer_.AddQuad(positions, uvs, color_);
    }

    // How much of one of `count` sectors shows, when `turn` others come before it clockwise.
    float SectorFill(int turn, int count) const {
        // An amount of 0.6 over four sectors is 2.4 sectors: turns 0 and 1 are full, turn 2 shows
        // 0.4 and turn 3 nothing. Counterclockwise, the turns are counted from the other end.
        return Clamp01(settings_.fillAmount * count - (settings_.fillClockwise ? turn : count - 1 - turn));
    }

    void AddHalves(int origin) {
        for (int side = 0; side < 2; ++side) {
            // Origins 0 to 3 put the hub in the middle of the bottom, left, top and right edge.
            // Side 0 is the half that a clockwise sweep meets first: from the bottom the left one,
            // from the top the right one.
            const bool isFirst = side == (origin > 1 ? 1 : 0);
            const Rect half =
                origin % 2 == 0 ? Rect{{isFirst ? 0 : 0.5f, 0}, {0.5f, 1}} : Rect{{0, isFirst ? 0.5f : 0}, {1, 0.5f}};
            // Picks the corner of this half that lies on the hub: for origin 0, corner 3 of the
            // left half and corner 0 of the right half.
            AddSector(half, SectorFill(side, 2), (origin + side + 3) % 4);
        }
    }

    void AddQuarters(int origin) {
        // The corners of a quarter-sized rectangle at 0 are also the low corners of the four
        // quarters, in clockwise order.
        const Corners starts = VertexBuffer::CornersOf({{0, 0}, {0.5f, 0.5f}});
        for (int quarter = 0; quarter < 4; ++quarter) {
            // The corner opposite a quarter's own lies at the picture's centre, so all four
            // sectors turn about the same point.
            AddSector({starts[quarter], {0.5f, 0.5f}}, SectorFill((quarter + origin) % 4, 4), (quarter + 2) % 4);
        }
    }

    const PictureSource& source_;
    const PictureSettings& settings_;
    const Rect rect_;
    const Color32 color_;
    VertexBuffer& buffer_;
};

}  // namespace

bool PictureGeometry::AddTo(VertexBuffer& buffer) const {
    Builder builder(*this, buffer);
    switch (settings.mode) {
        case DrawMode::Simple: builder.AddSimple(settings.preserveAspect); break;
        case DrawMode::Sliced: builder.AddSliced(); break;
        case DrawMode::Tiled: return builder.AddTiled();
        case DrawMode::Filled: builder.AddFilled(); break;
    }
    return true;
}

// The result is a fraction of the whole picture. Take 100 pixels with borders of 20 at density 1,
// over a length of 200: the point at 100 is halfway along a sliced middle and gives 0.5, while
// tiled it is 80 past the border, 20 into the second tile, and gives 0.4.
Vec2 PictureGeometry::ShareAt(Vec2 point) const {
    point -= rect.min;
    if (settings.mode == DrawMode::Simple || settings.mode == DrawMode::Filled) return point / rect.size;

    const float density = source.pixelsPerUnit * source.borderDensity;
    Vec2 pixel;
    for (int axis : {Horizontal, Vertical}) {
        const Vec2 pixels = BorderAlong(source.border, axis), border = FitBorder(pixels / density, rect.size[axis]);
        const float at = point[axis], end = rect.size[axis], middle = source.size[axis] - pixels.x - pixels.y;
        if (at <= border.x) {
            pixel[axis] = at * density;
        } else if (end - at <= border.y) {
            pixel[axis] = source.size[axis] - (end - at) * density;
        } else if (settings.mode == DrawMode::Sliced || middle <= 0) {
            // Also serves a tiled picture without a middle, for which Repeat would have a length
            // of 0.
            pixel[axis] = pixels.x + middle * InverseLerp(border.x, end - border.y, at);
        } else {
            pixel[axis] = pixels.x + Repeat((at - border.x) * density, middle);
        }
    }
    return pixel / source.size;
}

}  // namespace ui
