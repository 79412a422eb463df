/*
 * Paints one layer line onto a picture. The first word picks a kind from the gathered tables, the
 * line is checked against it, and the kind makes a painter that is asked for the colour of each
 * pixel in the layer's area. Painters count y down from the top while bitmaps count it up from the
 * bottom, so rows are turned over where the two meet. What lies below is copied before the first
 * pixel is written, so a painter does not see its own layer's work.
 */
#include "bake/paint/layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/paint/effects.h"

namespace bake {
namespace {

constexpr std::string_view kCommonOptions = "in alpha seed cover shift";
// Accepted on a line of any kind, whether or not that kind reads them.
constexpr std::string_view kFlags[] = {"turn", "flip", "upend", "mirror", "over", "sym", "fine", "slant", "rivets"};

const std::vector<LayerKind>& AllKinds() {
    // Built on the first call and kept, so references to its entries stay valid.
    static const std::vector<LayerKind> all = [] {
        std::vector<LayerKind> kinds;
        for (auto group : {Drawings(), BuiltPatterns(), NaturePatterns()})
            kinds.insert(kinds.end(), group.begin(), group.end());
        return kinds;
    }();
    return all;
}

void CheckLine(const Line& layer, const LayerKind& kind) {
    std::string allowed = fmt::format("{} {}", kind.options, kCommonOptions);
    for (const auto& [key, value] : layer.options) {
        // Single characters are legend entries of the pixel rows, so they cannot be listed in
        // advance.
        if (key.size() == 1 && kind.name == "pixels") allowed += ' ' + key;
    }
    layer.AllowOptions(allowed);
    // Flags follow the keyword and its argument; "text" has the words to draw as one more.
    for (int word = kind.name == "text" ? 3 : 2; layer[word]; ++word) {
        if (std::ranges::count(kFlags, layer[word].Text()) == 0)
            layer.Fail(fmt::format("unknown flag '{}'", layer[word].Text()));
    }
    if (kind.name != "pixels" && !layer.children.empty())
        layer.children.front().Fail("only 'pixels' has rows under it");
}

// A part of the picture, from its top left corner.
struct Area {
    Int2 corner;
    Int2 size;
};

// "in=x,y,width,height". A negative x or y counts from the far edge; a width or height of 0 or less ends that far
// before it.
Area AreaOf(const Line& layer, Int2 whole) {
    std::vector<float> n = layer["in"].Numbers();
    if (n.empty()) return {{0, 0}, whole};
    if (n.size() != 4) layer.Fail("in= takes x,y,width,height");
    Area area{{n[0], n[1]}, {n[2], n[3]}};
    // The corner is settled first because the size depends on it. In a picture 16 wide, x = -4
    // becomes 12, and x = 3 with a width of -2 becomes 11 wide, leaving the last two columns free.
    for (int axis : {0, 1}) {
        if (area.corner[axis] < 0) area.corner[axis] += whole[axis];
        if (area.size[axis] <= 0) area.size[axis] += whole[axis] - area.corner[axis];
    }
    return area;
}

// The common options, as one painter round the kind's own.
Painter Arranged(Painter painter, const Line& layer, Int2 size) {
    const bool flip = layer.HasFlag("flip"), upend = layer.HasFlag("upend"), turn = layer.HasFlag("turn");
    const Int2 shift = layer["shift"].Pair(Vec2(0));
    return [=](Int2 p) {
        // Each step leads from the painted pixel back to the painter's own. With shift=3,0 on 16
        // columns, column 3 reads 0 and column 0 reads 13.
        p = {Wrap(p.x - shift.x, size.x), Wrap(p.y - shift.y, size.y)};
        if (flip) p.x = size.x - 1 - p.x;
        if (upend) p.y = size.y - 1 - p.y;
        // A quarter turn clockwise: in an area 16 wide the top right pixel (15, 0) reads the
        // painter's (0, 0). The painter's width is the area's height, which is why the brush gets
        // its size swapped.
        return painter(turn ? Int2(p.y, size.x - 1 - p.x) : p);
    };
}

}  // namespace

Int2 Brush::CellSize(Int2 fallback) const {
    Int2 cell = line["size"].Pair(fallback);
    if (cell.x < 1 || cell.y < 1) line.Fail("size= must be at least 1");
    return cell;
}

int Brush::Count(std::string_view name, int fallback) const {
    int count = line[name].Integer(fallback);
    if (count < 1) line.Fail(fmt::format("{}= must be at least 1", name));
    return count;
}

bool IsLayerKind(std::string_view word) { return std::ranges::count(AllKinds(), word, &LayerKind::name) > 0; }

void PaintLayer(Bitmap& picture, const Line& layer, const PaintBox& box) {
    const LayerKind& kind = layer[0].Among(AllKinds());
    CheckLine(layer, kind);
    const auto [corner, size] = AreaOf(layer, picture.Size());
    // Comes after the checks, so mistakes in a line are reported even when its area is empty.
    if (size.x < 1 || size.y < 1) return;

    // Turns the top corner into a bottom one: in a picture 16 high, an area at y = 2 that is 5
    // high starts at row 9.
    const Bitmap below = picture.Cropped({corner.x, picture.Height() - corner.y - size.y}, size);
    const Noise noise(box.seed + layer["seed"].Integer(0) * 101);
    const Brush brush{layer, box.palette, box.tiles, below, layer.HasFlag("turn") ? Int2(size.y, size.x) : size, noise};
    const Painter painter = Arranged(kind.make(brush), layer, size);
    const float alpha = layer["alpha"].Number(1), cover = layer["cover"].Number(1);
    const bool onlyOver = layer.HasFlag("over");

    auto paint = [&](Int2 at, Color color) {
        // An area may reach past the picture; what sticks out is dropped here.
        if (!picture.Contains(at.x, at.y)) return;
        Color32& pixel = picture.At(at.x, picture.Height() - 1 - at.y);
        if (onlyOver && pixel.a == 0) return;
        color.a *= alpha;
        // For a kind that replaces, alpha= scales the alpha that is written and does not mix with
        // the old pixel.
        pixel = Color32::From(kind.replaces ? color : Over(pixel.ToColor(), color));
    };
    for (int index = 0; index < size.x * size.y; ++index) {
        Int2 p(index % size.x, index / size.x);
        // Smooth noise gathers round one half, so the share to cover is drawn towards it.
        if (cover < 1 && noise.Other(7).Smooth(p, {4, 4}) > Lerp(0.15f, 0.85f, cover)) continue;
        Int2 at = corner + p;
        paint(at, painter(p));
        // Mirrors across the whole picture and not within the area: of 16 columns, 2 is repeated
        // at 13.
        if (layer.HasFlag("mirror")) paint({picture.Width() - 1 - at.x, at.y}, painter(p));
    }
}

}  // namespace bake
