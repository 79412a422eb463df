/*
 * Gathers tiles, models or sprites as exhibits, each a label with one or more views, and arranges
 * them on one sheet. The kind chooses the gathering function, and the filters decide what it
 * keeps. Each exhibit then becomes a card, and the cards fill rows from the top left. Rows are
 * planned downwards, while pictures are pasted by their lower left corner, so the heights are
 * turned over once, when the sheet is drawn.
 */
#include "bake/contact_sheet.h"

#include <fmt/format.h>

#include "bake/models/model_library.h"
#include "bake/models/portrait.h"
#include "bake/paint/effects.h"
#include "bake/paint/lettering.h"
#include "bake/sprites/sprite_list.h"
#include "base/text.h"

namespace bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 10;
constexpr int kLabelSize = 13;
constexpr Color kGround = Color::Hex(0x7FB2DC);
constexpr Color kLabelColor = Color::Hex(0x14202E);

using Filters = std::vector<std::string>;

struct Exhibit {
    std::string label;
    std::vector<Bitmap> views;
};

// No filters let everything through. Otherwise one filter found in either the file's path or the
// name is enough.
bool Passes(const Filters& filters, const std::string& file, const std::string& name) {
    return filters.empty() ||
           std::ranges::any_of(filters, [&](auto& filter) { return Contains(file, filter) || Contains(name, filter); });
}

// Each tile two by two, which shows its seams, and as a block.
std::vector<Exhibit> Tiles(Job& job, const Filters& filters) {
    std::vector<Exhibit> exhibits;
    TileSet tiles(job);
    for (const std::vector<std::string>& run : tiles.Runs()) {
        for (const std::string& name : run) {
            if (!Passes(filters, tiles.FileOf(name), name)) continue;
            const Bitmap& tile = tiles.Picture(name);
            Bitmap four(tile.Size() * 2);
            // Indices 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), in tile sizes.
            for (int index = 0; index < 4; ++index) four.Paste(tile, Int2(index % 2, index / 2) * kTileSize);
            exhibits.push_back({name, {Enlarged(four, 4), Portrait(CubeOf(tile, tile), {{56, 64}, 45, 30})}});
        }
    }
    return exhibits;
}

// From the front and from behind, the larger the fewer there are.
std::vector<Exhibit> Models(Job& job, const Filters& filters) {
    TileSet tiles(job);
    ModelLibrary library(job, tiles);
    std::vector<std::string> paths;
    for (const std::string& file : job.List("", ".models")) {
        std::ranges::copy_if(library.PathsIn(file), std::back_inserter(paths),
                             [&](auto& path) { return Passes(filters, file, path); });
    }
    // Up to 8 models get 330 pixels, up to 30 get 200, and more get 120. The view from behind is
    // three fifths of that, so 198 beside 330.
    const Int2 size(paths.size() <= 8 ? 330 : paths.size() <= 30 ? 200 : 120);
    std::vector<Exhibit> exhibits;
    for (const std::string& path : paths) {
        ModelData model = library.Build(path);
        MeshData mesh = model.Merged();
        Vec3 extent = mesh.ComputeBounds().Size();
        exhibits.push_back({fmt::format("{}  {:.1f}×{:.1f}×{:.1f} m, {} tris", model.nodes[0].name, extent.x, extent.y,
                                        extent.z, mesh.TriangleCount()),
                            {Portrait(model, {size}), Portrait(model, {.size = size * 3 / 5, .yaw = 235})}});
    }
    return exhibits;
}

std::vector<Exhibit> Sprites(Job& job, const Filters& filters) {
    std::vector<Exhibit> exhibits;
    for (const std::string& file : job.List("", ".sprites")) {
        for (const DrawnSprite& sprite : DrawSprites(job, file)) {
            if (!Passes(filters, file, sprite.name)) continue;
            // Undoes the sprite's density, but keeps the picture within half the sheet's width. At
            // density 0.5 a picture 1000 wide would double, so the limit of 800 / 1000 = 0.8
            // applies instead.
            float scale = std::min(1 / sprite.density, kSheetWidth / 2.0f / sprite.picture.Width());
            exhibits.push_back({sprite.name, {sprite.picture.Resized(glm::ceil(Vec2(sprite.picture.Size()) * scale))}});
        }
    }
    return exhibits;
}

// The views side by side, over the label.
Bitmap Mounted(const Exhibit& exhibit) {
    const Bitmap label = DrawText(exhibit.label, kLabelSize, kLabelColor);
    Int2 size(0);
    // Each view brings its half gap along, the last one too: views 330 and 198 wide make 335 + 203
    // = 538. A longer label widens the card.
    for (const Bitmap& view : exhibit.views) size = {size.x + view.Width() + kGap / 2, std::max(size.y, view.Height())};
    Bitmap card({std::max(size.x, label.Width()), size.y + label.Height()});
    card.Paste(label, {0, 0});
    for (int x = 0; const Bitmap& view : exhibit.views) {
        card.Paste(view, {x, label.Height()});
        x += view.Width() + kGap / 2;
    }
    return card;
}

Bitmap LayOut(const std::vector<Exhibit>& exhibits) {
    std::vector<std::pair<Bitmap, Int2>> cards;  // with their top left corners, from the sheet's top left
    // The size includes a gap below and to the right of the cards so far, so its height is also
    // where the next row starts.
    Int2 cursor(kGap), size(kGap);
    for (const Exhibit& exhibit : exhibits) {
        Bitmap card = Mounted(exhibit);
        // With cards of 538 by 220, the first two start at x 10 and 558. The third would reach
        // 1106 + 538 = 1644, past 1600, so it starts a row at y 240. A card wider than the sheet
        // still gets placed, and widens the sheet.
        if (cursor.x + card.Width() > kSheetWidth) cursor = {kGap, size.y};
        size = glm::max(size, cursor + card.Size() + kGap);
        // The width is read from the stored card, since the local one has been moved from.
        cursor.x += cards.emplace_back(std::move(card), cursor).first.Width() + kGap;
    }
    Bitmap sheet(size, Color32::From(kGround));
    // On a sheet 700 high, a card 220 high planned at y 10 from the top is drawn at 700 - 10 - 220
    // = 470 from the bottom.
    for (const auto& [card, corner] : cards) sheet.Blend(card, {corner.x, size.y - corner.y - card.Height()});
    return sheet;
}

}  // namespace

Bitmap ContactSheet(const std::filesystem::path& assets, std::string_view kind, const Filters& filters) {
    auto gather = kind == "tiles" ? Tiles : kind == "models" ? Models : kind == "sprites" ? Sprites : nullptr;
    if (!gather) throw std::runtime_error("a sheet shows tiles, models or sprites");
    Job job(assets, {});
    std::vector<Exhibit> exhibits = gather(job, filters);
    // Filters that match nothing end here, not in a blank sheet.
    if (exhibits.empty()) throw std::runtime_error(fmt::format("found no such {} in {}", kind, assets.string()));
    return LayOut(exhibits);
}

// Unlike the other overload, this one accepts an empty list, which gives a bare sheet of 10 by 10
// pixels.
Bitmap ContactSheet(const std::vector<std::pair<std::string, Bitmap>>& labelled) {
    std::vector<Exhibit> exhibits;
    for (const auto& [label, picture] : labelled) exhibits.push_back({label, {picture}});
    return LayOut(exhibits);
}

}  // namespace bake
