/*
 * Turns one line of a sprite list into a bitmap, by way of a table that pairs the line's first
 * word with a draw function. Each function gets a SpriteOrder, reads its own options from the
 * order's line and leaves the outline and the margin to DrawLayer. Lengths in a line are in units
 * and become pixels through the order's density. Input that cannot be drawn goes to Line::Fail,
 * and the code after such a call counts on it not returning.
 */
#include "bake/sprites/sprite_kinds.h"

#include <fmt/format.h>

#include "bake/models/portrait.h"
#include "bake/paint/effects.h"
#include "bake/paint/lettering.h"

namespace bake {
namespace {

// Replaces each "$brick-1" with that colour in hex.
std::string WithColors(std::string svg, const Line& line, const Palette& palette) {
    // A name runs from the "$" to the next quote, semicolon or blank: for fill="$brick-1" the
    // length is 8 and the name is the 7 characters after the sign. The hex text holds no "$", so
    // searching again from the same place finds the next colour.
    for (size_t at = svg.find('$'); at != svg.npos; at = svg.find('$', at)) {
        size_t length = svg.find_first_of("\"'; ", at) - at;
        Color32 color = Color32::From(palette.Resolve(line[0].With(svg.substr(at + 1, length - 1))));
        svg.replace(at, length, fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b));
    }
    return svg;
}

Bitmap Rasterize(const SpriteOrder& order, const std::string& elements, Vec2 view) {
    // A copy, so that the "colors" of this line stay with this drawing and do not reach the other
    // sprites, which share the palette of the sources.
    Palette palette = order.sources.palette;
    std::vector<Line> own{{.file = order.line.file, .number = order.line.number, .words = {"color"}}};
    for (const Field& entry : order.line["colors"].List()) {
        for (const Field& word : entry.List(':')) own[0].words.push_back(word.Text());
    }
    palette.Learn(own);

    Int2 size = order.Size(view);
    std::optional<Bitmap> picture = Bitmap::Decode(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">{}</svg>)",
                    size.x, size.y, view.x, view.y, WithColors(elements, order.line, palette)));
    if (!picture) order.line.Fail("the drawing is not valid SVG");
    return *std::move(picture);
}

Bitmap Svg(const SpriteOrder& order) {
    const Line& line = order.line;
    if (!line[1].Text("").ends_with(".svg")) {
        std::string elements;
        for (const Line& child : line.children) {
            if (child.text.starts_with('<')) elements += child.text;
        }
        return Rasterize(order, elements, line["view"].Pair(line["size"].Pair(Vec2(64))));
    }
    std::string path = Beside(order.sources.path, line[1].Text());
    if (!order.sources.job.Exists(path)) line.Fail(fmt::format("there is no file '{}'", path));
    std::string svg = order.sources.job.Read(path);
    size_t box = svg.find("viewBox=\"0 0 "), end = svg.rfind("</svg>");
    Vec2 view;
    if (box == svg.npos || end == svg.npos || std::sscanf(&svg[box], "viewBox=\"0 0 %f %f", &view.x, &view.y) != 2) {
        line.Fail(fmt::format("{} needs an <svg> element with viewBox=\"0 0 WIDTH HEIGHT\"", path));
    }
    // Rasterize wraps the elements in an element of its own, so the file's outer tag is cut off
    // here, and attributes on it, such as a fill, have no effect.
    size_t start = svg.find('>', box) + 1;
    return Rasterize(order, svg.substr(start, end - start), view);
}

Bitmap Emoji(const SpriteOrder& order) {
    std::optional<Bitmap> picture = DrawEmoji(order.line[1].Text());
    if (!picture) order.line.Fail(fmt::format("'{}' is not one emoji", order.line[1].Text()));
    return Fitted(*picture, order.Size());
}

Bitmap Icon(const SpriteOrder& order) {
    Int2 size = order.Size();
    std::optional<Bitmap> picture = DrawIcon(order.line[1].Text(), size.y, order.ColorOption("color", kWhite));
    if (!picture) order.line.Fail(fmt::format("no icon is named '{}'", order.line[1].Text()));
    // The font's strokes are too thin for our chunky look.
    float bold = order.line["bold"].Number(1) * order.density;
    return Silhouette(*picture, order.ColorOption("color", kWhite), bold);
}

Bitmap Text(const SpriteOrder& order) {
    const Color top = order.ColorOption("color", kWhite), bottom = order.ColorOption("to", top);
    const float bold = order.line["bold"].Number(0) * order.density;
    Bitmap letters = DrawText(order.line[1].Text(), order.line["font"].Number(32) * order.density, top);
    // The padding gives the strokes room to grow by `bold`. The trimmed picture is as large as its
    // letters, whatever order.Size() would say.
    letters = Trimmed(Silhouette(Padded(letters, CeilToInt(bold)), top, bold));
    // The alpha of each pixel is kept and its colour replaced. Row 0 counts as the bottom: of 40
    // rows it gets the colour `to`, while row 39 is 0.975 of the way to `color`.
    for (int index = 0; Color32 & pixel : letters.Pixels()) {
        float height = float(index++ / letters.Width()) / letters.Height();
        pixel = Color32::From(Lerp(bottom, top, height).WithAlpha(pixel.a / 255.0f));
    }
    return letters;
}

Bitmap Tile(const SpriteOrder& order) {
    Int2 size = order.Size();
    // The factor is whole and one more than fits, so Fitted has to shrink the height: with tiles
    // of 16 pixels and a height of 100 it is 7, which gives 112.
    return Fitted(Enlarged(order.sources.tiles.Lookup()(order.line[1]), size.y / kTileSize + 1), size);
}

Bitmap Block(const SpriteOrder& order) {
    const TileLookup& tiles = order.sources.tiles.Lookup();
    ModelData cube = CubeOf(tiles(order.line[1]), tiles(order.line["top"].Or(order.line[1].Text())));
    return Portrait(cube, {.size = order.Size(), .yaw = 45, .pitch = 30});
}

Bitmap Model(const SpriteOrder& order) {
    const Line& line = order.line;
    const ModelData model = order.sources.models.Find(line[1]);
    View view{.size = order.Size(), .focus = line["focus"].Text("")};
    view.yaw = line["yaw"].Number(view.yaw);
    view.pitch = line["pitch"].Number(view.pitch);
    if (line["focus"] && std::ranges::count(model.nodes, view.focus, &ModelData::Node::name) == 0) {
        line.Fail(fmt::format("the model has no node '{}'", view.focus));
    }
    return Portrait(model, view);
}

// An option that a draw function reads belongs in its row here, because DrawLayer hands these
// names to AllowOptions.
constexpr SpriteKind kKinds[] = {
    {"svg", Svg, "colors view"},
    {"emoji", Emoji},
    {"icon", Icon, "color bold"},
    {"text", Text, "color to font bold"},
    {"tile", Tile},
    {"block", Block, "top"},
    {"model", Model, "yaw pitch focus", 1.5f},
};

}  // namespace

Int2 SpriteOrder::Size(Vec2 fallback) const {
    constexpr int kLargest = 2048;
    // The margin goes off both sides, and DrawLayer pads it on again: size 32 at density 2 with a
    // margin of 3 gives 64 - 6 = 58 pixels here.
    Int2 size = Int2(glm::round(line["size"].Pair(fallback) * density)) - 2 * margin;
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargest) {
        line.Fail(fmt::format("the picture must be 1 to {} pixels wide and high", kLargest));
    }
    return size;
}

Color SpriteOrder::ColorOption(std::string_view name, Color fallback) const {
    return line[name] ? sources.palette.Resolve(line[name]) : fallback;
}

std::span<const SpriteKind> SpriteKinds() { return kKinds; }

}  // namespace bake
