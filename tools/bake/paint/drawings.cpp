// Layers that are drawn rather than generated, and those that rework what lies below them.

#include <fmt/format.h>

#include <map>

#include "bake/paint/brush.h"
#include "bake/paint/effects.h"
#include "bake/paint/lettering.h"

namespace bake {
namespace {

// The picture where the option "at" puts its top left corner, or else in the middle.
Painter Placed(const Brush& brush, Bitmap picture) {
    // Without "at", a picture 6 pixels wide in a layer 16 wide starts at column 5. Pixels outside
    // it come out clear, so it is drawn once and not repeated.
    Int2 corner = brush.line["at"].Pair((brush.size - picture.Size()) / 2);
    return [=](Int2 p) {
        p -= corner;
        return picture.Contains(p.x, p.y) ? Brush::TiledPixel(picture, p) : kClear;
    };
}

// A dot is clear. With a colour after the keyword, the digits 1 to 9 are its ramp, and 5 is the colour itself.
std::map<char, Color> LegendOf(const Brush& brush) {
    std::map<char, Color> legend{{'.', kClear}};
    if (brush.palette.Knows(brush.line[1].Text(""))) {
        // The digit 1 lies four steps down the ramp and 9 four steps up.
        for (char digit = '1'; digit <= '9'; ++digit) legend[digit] = Shade(brush.Main(), digit - '5');
    }
    // Read after the ramp, so an option such as "5=" or ".=" replaces the default for that
    // character.
    for (const auto& [key, value] : brush.line.options) {
        if (key.size() == 1) legend[key[0]] = brush.palette.Resolve(brush.line[key]);
    }
    return legend;
}

Painter Pixels(const Brush& brush) {
    const std::vector<Line>& rows = brush.line.children;
    if (rows.empty()) brush.line.Fail("rows of pixels belong under this line");
    const std::map<char, Color> legend = LegendOf(brush);
    const int width = rows.front().text.size();
    const bool isHalf = brush.line.HasFlag("sym");
    Bitmap grid({isHalf ? 2 * width : width, rows.size()});
    // Bitmaps hold their bottom row first, while the text is read from the top, so the first line
    // goes to the highest y.
    for (int y = grid.Height(); const Line& row : rows) {
        --y;
        if (std::ssize(row.text) != width)
            row.Fail(fmt::format("the first row has {} pixels, this one {}", width, row.text.size()));
        for (int x = 0; x < width; ++x) {
            if (!legend.contains(row.text[x])) row.Fail(fmt::format("'{}' has no colour", row.text[x]));
            grid.At(x, y) = Color32::From(legend.at(row.text[x]));
            // With "sym" the text gives the left half: of 8 characters, x = 0 also lands in column
            // 15 and x = 7 in column 8.
            if (isHalf) grid.At(grid.Width() - 1 - x, y) = grid.At(x, y);
        }
    }
    return Placed(brush, std::move(grid));
}

Painter Text(const Brush& brush) {
    Color color = brush.Main();
    Bitmap letters = DrawText(brush.line[2].Text(), brush.Count("size", 14), color);
    constexpr int kSolid = 96;
    // Turns the font's soft edges into hard ones: an alpha up to 96 becomes clear, the rest takes
    // the plain colour. Trimming follows, so that faint pixels cleared here do not count when the
    // text is centred.
    for (Color32& pixel : letters.Pixels()) pixel = Color32::From(pixel.a > kSolid ? color : kClear);
    return Placed(brush, Trimmed(letters));
}

Painter Tile(const Brush& brush) {
    // The tile is looked up once and held by reference, so it has to outlive the painter.
    return [&tile = brush.tiles(brush.line[1])](Int2 p) { return Brush::TiledPixel(tile, p); };
}

Painter Fill(const Brush& brush) {
    return [color = brush.Main()](Int2) { return color; };
}

Painter Disc(const Brush& brush) {
    return [=, color = brush.Main()](Int2 p) {
        // Maps pixel centres to -1..1: of 16 columns, the first becomes -0.94 and the last 0.94. A
        // layer that is not square gets an ellipse.
        Vec2 away = (Vec2(p) + 0.5f) / Vec2(brush.size) * 2.0f - 1.0f;
        if (Length(away) > 1) return kClear;
        // Inside the disc x + y stays within about 1.41, so rounding leaves three flat bands of
        // -0.8, 0 and 0.8 steps, the lightest at the upper left.
        return Shade(color, std::round(-(away.x + away.y) * 0.75f) * 0.8f);
    };
}

Painter Fade(const Brush& brush) {
    Color top = brush.Main();
    return [=, bottom = brush.Option("to", top.WithAlpha(0))](Int2 p) {
        // The last row reaches the bottom colour exactly. The lower bound of 1 keeps a layer one
        // row high from dividing by zero.
        return Lerp(top, bottom, p.y / std::max(brush.size.y - 1.0f, 1.0f));
    };
}

Painter Erase(const Brush&) {
    return [](Int2) { return kClear; };
}

Painter Reshade(const Brush& brush) {
    return [=, steps = brush.line[1].Number()](Int2 p) { return Shade(brush.Below(p), steps); };
}

// Keeps the drawing's light and dark, on the ramp of another colour.
Painter Recolor(const Brush& brush) {
    constexpr float kStepsPerDoubling = 5;
    float sum = 0, weight = 0;
    // Weighted by alpha, so that clear pixels do not pull the mean.
    for (Color32 pixel : brush.below.Pixels()) {
        sum += Brightness(pixel.ToColor()) * pixel.a;
        weight += pixel.a;
    }
    return [=, color = brush.Main(), mean = std::max(sum, 1.0f) / std::max(weight, 1.0f)](Int2 p) {
        Color old = brush.Below(p);
        // A pixel twice as bright as the mean lands 5 steps up, one half as bright 5 steps down.
        // The floor of 0.02 keeps the logarithm finite for black.
        float steps = kStepsPerDoubling * std::log2(std::max(Brightness(old), 0.02f) / mean);
        return Shade(color, steps).WithAlpha(old.a * color.a);
    };
}

Painter Outline(const Brush& brush) {
    return [=, color = brush.Main()](Int2 p) {
        // Places beyond the layer's area count as empty. Diagonal neighbours are not asked, so the
        // line leaves outer corners open.
        auto isSolid = [&](int x, int y) { return brush.below.Contains(x, y) && brush.Below({x, y}).a > 0; };
        bool touches = isSolid(p.x - 1, p.y) || isSolid(p.x + 1, p.y) || isSolid(p.x, p.y - 1) || isSolid(p.x, p.y + 1);
        return touches && !isSolid(p.x, p.y) ? color : kClear;
    };
}

// The third field names the kind's own options. A kind that replaces has its colour written as it
// is; if it were blended, the clear colour of "erase" would change nothing.
constexpr LayerKind kKinds[] = {
    {"pixels", Pixels, "at"},
    {"text", Text, "at size"},
    {"tile", Tile},
    {"fill", Fill},
    {"disc", Disc},
    {"fade", Fade, "to"},
    {"outline", Outline},
    {.name = "erase", .make = Erase, .replaces = true},
    {.name = "shade", .make = Reshade, .replaces = true},
    {.name = "recolor", .make = Recolor, .replaces = true},
};

}  // namespace

std::span<const LayerKind> Drawings() { return kKinds; }

}  // namespace bake
