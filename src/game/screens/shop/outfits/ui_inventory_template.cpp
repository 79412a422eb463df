/*
 * Builds the outfit page: a stage with the mannequin and the buy area, and beside it the tabs over
 * a scrolling grid of pieces. It only creates widgets and hands them to UIInventory, which adds
 * the clicks and decides what is visible.
 */
#include "game/screens/shop/outfits/ui_inventory.h"
#include "game/screens/shop/shop_parts.h"

namespace {

void BuildCell(Object& root) {
    auto& cell = root.Add<UIEquipItem>();
    // Left without a look of its own, since RefreshBG chooses the background from iconBG.
    cell.imgBG = ui::Panel(ui::On(root), {});
    cell.iconBG = {theme::GetSprite(theme::Well.sprite), theme::GetSprite(theme::Tile.sprite),
                   theme::GetSprite(theme::SelectedTile.sprite)};
    // The button sits on the cell's root, so the cell as a whole is what the player touches.
    cell.btn = root.Add<ui::ButtonWidget>();
    cell.icon = ui::Icon(root, "Icon", {}, 100);
    cell.lockOb = ui::Icon(root, "Lock", "padlock", 32).At(ui::BottomRight, 8, 8);
    cell.wornOb = ui::Icon(root, "Worn", "check", 40).At(ui::TopRight, 6, 6).Tint(theme::Green).Hidden();
}

}  // namespace

UIInventory& shop_parts::AddOutfitPage(Object& page) {
    constexpr float kButtonWidth = 232;
    auto& inventory = page.Add<UIInventory>();

    auto stage = Stage(page);
    const Mannequin mannequin = AddMannequin(stage, 136, 4);
    inventory.playerEquip = mannequin.figure.equip;
    inventory.toRotate = mannequin.turntable;
    inventory.nameText = ui::Label(stage, "Name", theme::Outlined.Sized(28)).Along(ui::Top, 40, 12);
    inventory.stateText = ui::Label(stage, "State", theme::Outlined.Sized(22)).Along(ui::Top, 32, {12, 0, 12, 52});
    inventory.priceTag = PriceButton(stage).At(ui::Bottom, 0, 16).Size(kButtonWidth, 60);
    // Has the same place and size as the price button. SetUpBuyBtn shows that one only for a piece
    // not yet owned and this one only for an owned piece, so they never overlap.
    inventory.selectButton = ui::Button(stage, "Unequip", {.text = "Unequip", .look = theme::Plain})
                                 .At(ui::Bottom, 0, 16)
                                 .Size(kButtonWidth, 60);

    auto wardrobe = ui::Box(page, "Wardrobe").Fill(kBesideStage);
    auto tabs = ui::Row(wardrobe, {.gap = 6}).Named("Slots").Along(ui::Top, kButtonHeight);
    // The order must match the values of EquipType, because the page finds a tab by using the type
    // as an index.
    for (const char* name : {"Hats", "Clothes", "Shoes", "Bags", "Guns"}) {
        inventory.equipBtn.push_back(ui::Tab(tabs, name, {.text = name}));
    }
    auto grid =
        ui::ScrollGrid(wardrobe, "Pieces", {.cellSize = {162, 121}, .columns = 4, .gap = 12, .align = ui::TopLeft});
    // The last inset leaves room for the row of tabs and a gap of 12 below it.
    inventory.content = grid.Fill({0, 0, 0, kButtonHeight + 12})->content->object;
    // Must be set before AtStart opens the first page, which is when the first cells are needed.
    inventory.uiItem = Template("Piece", BuildCell);
    return inventory;
}
