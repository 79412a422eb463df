// What a layer of pixel art is painted with. A layer is one line, "KIND [COLOR] option=...", and its kind is a function
// that turns the line into a Painter.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "bake/paint/noise.h"
#include "bake/paint/palette.h"
#include "engine/render/bitmap.h"

namespace bake {

// The colour to lay over a pixel. Pixels count from the top left, as a grid is written.
using Painter = std::function<Color(Int2)>;
using TileLookup = std::function<const Bitmap&(const Field& name)>;

struct Brush {
    const Line& line;
    const Palette& palette;
    const TileLookup& tiles;
    const Bitmap& below;  // what earlier layers have painted in the layer's area
    Int2 size;            // of that area
    Noise noise;

    Color Main() const { return palette.Resolve(line[1]); }
    Color Option(std::string_view name, Color fallback) const {
        return line[name] ? palette.Resolve(line[name]) : fallback;
    }
    // The option "size", which must be at least 1.
    Int2 CellSize(Int2 fallback) const;
    int Count(std::string_view name, int fallback) const;
    Color Below(Int2 pixel) const { return TiledPixel(below, pixel); }

    static Color TiledPixel(const Bitmap& picture, Int2 pixel) {
        return picture.At(Wrap(pixel.x, picture.Width()), Wrap(-1 - pixel.y, picture.Height())).ToColor();
    }
};

struct LayerKind {
    std::string_view name;
    Painter (*make)(const Brush&);
    std::string_view options;  // beyond those of every layer
    bool replaces = false;     // its pixels take the place of what is below, even where they are clear
};

std::span<const LayerKind> NaturePatterns();
std::span<const LayerKind> BuiltPatterns();
std::span<const LayerKind> Drawings();

}  // namespace bake
