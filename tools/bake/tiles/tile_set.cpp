/*
 * Collects tile definitions from text and paints each tile on demand. Load fills the tiles and
 * runs once, and Picture keeps each finished bitmap. Painting can come back through lookup_ and
 * Find to Picture for another tile, so the calls nest as deep as tiles build on each other. FileOf
 * doesn't load, so one of the other calls must come first.
 */
#include "bake/tiles/tile_set.h"

#include <fmt/format.h>

#include "bake/core/expand.h"
#include "bake/paint/layers.h"

namespace bake {

void TileSet::Load() {
    if (std::exchange(isLoaded_, true)) return;
    for (const std::string& path : job_.List("blocks", ".tiles")) {
        std::vector<Line> lines = ReadExpanded(job_, path);
        // The tiles of a file share its palette and keep it alive after Load returns.
        auto palette = std::make_shared<Palette>();
        palette->Learn(lines);
        for (const Line& line : lines) AddRun(line, palette);
    }
}

void TileSet::AddRun(const Line& line, const std::shared_ptr<const Palette>& palette) {
    // A tile outside a run becomes a run of its own.
    std::span<const Line> members = line.Keyword() == "run" ? std::span(line.children) : std::span(&line, 1);
    if (members.size() > kTilesPerRow) line.Fail("a run must fit into one row of the atlas");
    std::vector<std::string>& run = runs_.emplace_back();
    for (const Line& member : members) {
        if (member.Keyword() != "tile") member.Fail("expected 'tile', 'run' or 'color'");
        auto [tile, isNew] = tiles_.try_emplace(run.emplace_back(member[1].Text()), Tile{member, palette});
        const Line& first = tile->second.line;
        if (!isNew) member.Fail(fmt::format("'{}' is already a tile at {}:{}", tile->first, first.file, first.number));
    }
}

const std::vector<std::vector<std::string>>& TileSet::Runs() {
    Load();
    return runs_;
}

const Bitmap& TileSet::Find(const Field& name) {
    Load();
    if (!tiles_.contains(name.Text())) name.Fail(fmt::format("no tile is named '{}'", name.Text()));
    return Picture(name.Text());
}

const Bitmap& TileSet::Picture(const std::string& name) {
    Load();
    Tile& tile = tiles_.at(name);
    if (!tile.picture.IsEmpty()) return tile.picture;
    // If tile A needs B and B needs A, the second request for A finds the flag set and fails. The
    // flag stays set after painting, as a finished picture returns before this check.
    if (std::exchange(tile.isBeingPainted, true)) tile.line.Fail("the tile is made from itself");

    // The first layer may follow the name; the rows of a grid then belong to it.
    std::vector<Line> layers = tile.line.children;
    if (tile.line[2]) {
        Line first = tile.line.After(2);
        // Lines under pixels are its rows, so they stay with it. Under any other first layer they
        // are the layers that follow.
        if (first.Keyword() == "pixels") {
            layers.clear();
        } else {
            first.children.clear();
        }
        layers.insert(layers.begin(), first);
    }
    if (layers.empty()) tile.line.Fail("the tile has no layers");

    Bitmap picture(Int2{kTileSize});
    // Seeds count 1, 2, 3 in layer order, so a layer put in between changes the seeds of those
    // after it.
    uint32_t seed = 0;
    for (const Line& layer : layers) PaintLayer(picture, layer, {*tile.palette, lookup_, ++seed});
    return tile.picture = std::move(picture);
}

}  // namespace bake
