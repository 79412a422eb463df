// The ways in which a sprite, or one layer of it, gets its picture.
#pragma once

#include <span>
#include <string>

#include "bake/core/job.h"
#include "bake/models/model_library.h"
#include "bake/paint/palette.h"
#include "bake/tiles/tile_set.h"

namespace bake {

struct SpriteSources {
    Job& job;
    std::string path;  // of the list
    Palette palette;
    TileSet tiles{job};
    ModelLibrary models{job, tiles};
};

struct SpriteOrder {
    SpriteSources& sources;
    const Line& line;  // "KIND ARGUMENTS", without the sprite's name
    float density;
    int margin;  // pixels to leave free inside the size, for the outline and the shadow

    // Of the picture, in pixels: the option "size" less the margin.
    Int2 Size(Vec2 fallback = Vec2(64)) const;
    Color ColorOption(std::string_view name, Color fallback) const;
};

struct SpriteKind {
    std::string_view name;
    Bitmap (*draw)(const SpriteOrder&);
    std::string_view options;  // beyond those of every sprite
    float outline = 0;         // when the line gives none
};

std::span<const SpriteKind> SpriteKinds();

}  // namespace bake
