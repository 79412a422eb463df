/*
 * Builds the pieces that several shop pages share: the price button, the struck-out label, the
 * stage and the player's figure on it. Each function adds its elements under the given parent and
 * returns the references that a page needs to place them or to change them later.
 */
#include "game/screens/shop/shop_parts.h"

#include "game/creatures/figure/player_equip.h"
#include "game/village/views/touch_to_rotate.h"

namespace shop_parts {

ui::Built<PriceTag> PriceButton(ui::Parent parent, bool withSalePrice) {
    constexpr ui::TextStyle kPrice = theme::Outlined.Sized(24);
    auto button = ui::Button(parent, "Buy");
    auto row = ui::Row(button, {.gap = 6}).Fill({4, theme::Confirm.lip, 4, 0});
    auto& tag = button->object.Add<PriceTag>();
    tag.buyButton = button;
    tag.tradeIcon = ui::Icon(row, "Currency", "coin", 32);
    tag.priceText = ui::Label(row, "Price", kPrice);
    tag.adsIcon = ui::Icon(row, "Ad", "ad", 32);
    tag.adsPriceText = ui::Label(row, "Ads", kPrice);
    // Without a sale price, iapPriceText stays an empty reference.
    if (withSalePrice) tag.iapPriceText = CrossedOut(ui::Label(row, "SalePrice", theme::Small.Sized(18)));
    tag.iapPriceNoSaleText = ui::Label(row, "StorePrice", kPrice);
    // The tag sits on the button's own object, so a caller can place the button through the result
    // and store it as the card's tag in one expression.
    return ui::Built(tag);
}

ui::Built<ui::Text> CrossedOut(ui::Built<ui::Text> label) {
    // The stroke is a child of the label, so it is hidden and moved along with it. It sticks out 2
    // units at each end.
    ui::Picture(label, "Stroke", "white").Fill({-2, -1}, {{0, 0.48f}, {1, 0}}).Tint(theme::Red).Turned(6);
    return label;
}

ui::Built<ui::Image> Stage(ui::Parent page) {
    auto stage = ui::Panel(page, "Stage", {"sprites/shop/stage"}).Along(ui::Left, kStageWidth);
    ui::Icon(stage, "Rays", "rays", kStageWidth - 16).Pin(ui::Center, 0, 24).Tint(Color::Hex(0xFFFFFF, 0.45f));
    return stage;
}

Mannequin AddMannequin(ui::Parent stage, float scale, float height) {
    constexpr float kTilt = -10;
    // The tilt belongs to the stand and the turning to the turntable inside it. A finger thus
    // turns the figure about an axis that keeps its lean.
    Object& stand = ui::Model(stage, "Mannequin").GetObject().AddChild("Stand", {0, height, 0});
    stand.SetLocalScale(scale);
    stand.SetLocalEuler({kTilt, 0, 0});

    auto& turntable = ui::TouchArea(stage, "Turn").GetObject().Add<TouchToRotate>();
    turntable.target = stand.AddChild("Turntable");
    turntable.rotateX = false;
    turntable.dist = 0;
    turntable.autoRotation = false;

    const PlayerFigure figure = AddPlayerFigure(*turntable.target);
    figure.equip->Initialized();
    return {figure, turntable};
}

}  // namespace shop_parts
