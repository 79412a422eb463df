// All tiles go into one square atlas, blocks/atlas.png, which blocks/atlas.txt describes to the block table.

#include <fmt/format.h>

#include "bake/core/recipe.h"
#include "bake/paint/effects.h"
#include "bake/tiles/tile_set.h"

namespace bake {
namespace {

// The name in each place of the atlas. A run never wraps, as animations step sideways; an empty name pads the row.
std::vector<std::string> Arrange(TileSet& tiles) {
    std::vector<std::string> places;
    for (const std::vector<std::string>& run : tiles.Runs()) {
        while (places.size() % kTilesPerRow + run.size() > kTilesPerRow) places.emplace_back();
        places.insert(places.end(), run.begin(), run.end());
    }
    if (places.size() > kTilesPerRow * kTilesPerRow) throw std::runtime_error("the block atlas is full");
    return places;
}

// Rows count from the bottom, like texture coordinates, and indices from 1.
std::string Describe(const std::string& name, Int2 corner, int place) {
    return fmt::format(
        "{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {3}\n  orig: {3}, {3}\n  offset: 0, 0\n  index: {4}\n",
        name, corner.x, corner.y, kTileSize, place + 1);
}

void BakeTiles(Job& job) {
    for (const std::string& source : job.Sources()) {
        if (!source.starts_with("blocks/")) throw std::runtime_error(source + " belongs in the folder blocks/");
    }
    TileSet tiles(job);
    Bitmap atlas(Int2(kTilesPerRow * kTileSize));
    std::string description;
    for (int place = 0; const std::string& name : Arrange(tiles)) {
        Int2 corner = Int2(place % kTilesPerRow, place / kTilesPerRow) * kTileSize;
        if (!name.empty()) {
            Bitmap tile = tiles.Picture(name);
            BleedColors(tile);
            atlas.Paste(tile, corner);
        }
        description += Describe(name.empty() ? fmt::format("unused_{}", place) : name, corner, place);
        ++place;
    }
    job.Write("blocks/atlas.png", atlas.EncodePng());
    job.Write("blocks/atlas.texture", "pixelated\n");
    job.Write("blocks/atlas.txt", description);
}

const RecipeRegistration kTiles({.extensions = {".tiles"}, .bake = BakeTiles, .together = true});

}  // namespace
}  // namespace bake
