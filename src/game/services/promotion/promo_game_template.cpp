/*
 * Builds the promotion tile as a template and places it in two holders. The row and the single
 * button both create their tile through AddTile and hand it to a component on the holder, which
 * works with it from then on.
 */
#include "game/services/promotion/promo_game_template.h"

#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "game/services/promotion/promo_game.h"
#include "game/startup/promotion/other_games.h"

namespace {

constexpr Vec2 kTileSize{88, 90};

// The frame lies over the picture, and rounds its corners.
void BuildPromoGame(Object& root) {
    auto& tile = root.Add<PromoGame>();
    tile.uiBt = ui::IconButton(ui::On(root), {}, {.look = theme::Bare}).Size(kTileSize.x, kTileSize.y);
    tile.spDefault = Resources::Load<Sprite>("sprites/promo/placeholder");
    // The button's own icon serves as the picture, so the tile changes sprites without a separate
    // image.
    tile.uiImg = tile.uiBt->icon;
    tile.uiImg->SetSprite(tile.spDefault);
    ui::Built(*tile.uiImg).Fill({6, 8, 6, 6});
    ui::Icon(root, "Frame").Fill()->SetSprite(Resources::Load<Sprite>("sprites/promo/frame"));
}

// Registers the builder under the name that AddTile instantiates.
const TemplateRegistration kPromoGame(PromoGame::kTemplate, BuildPromoGame);

Ref<PromoGame> AddTile(Object& parent) {
    return Instantiate(PromoGame::kTemplate, {.parent = parent}).Get<PromoGame>();
}

}  // namespace

ui::Built<ui::LineLayout> OtherGamesRow(ui::Parent parent) {
    auto holder = ui::Row(parent).Named("OtherGames");
    Object& tiles = ui::Row(holder, {.gap = 10}).Named("Tiles")->object;
    auto& list = holder->object.Add<ListOtherGame>();
    // The list component gets both the container and a first tile that already lies in it.
    list.obList = tiles;
    list.obPref = AddTile(tiles);
    return holder;
}

ui::Built<ui::Element> OtherGameButton(ui::Parent parent) {
    auto holder = ui::Box(parent, "OtherGame").Size(kTileSize.x, kTileSize.y);
    holder->object.Add<WrapperBtOtherGame>().gameOther = AddTile(holder->object);
    return holder;
}
