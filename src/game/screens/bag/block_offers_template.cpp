/*
 * Builds the object trees of the two block popups and registers each builder under its popup's
 * name. The builders fill the public fields that the popup classes use later, when they connect
 * the clicks, show the item and update the labels. Prices and counts on the buying popup come from
 * the same constants that the purchase uses, so what is shown is what is charged.
 */
#include "base/text.h"
#include "game/screens/bag/block_offers.h"
#include "game/screens/bag/ui_item_container.h"
#include "game/startup/pages/page_template.h"

namespace {

// UIRefillBlock::Fill parses this text back into the price, so changing it changes the cost as
// well as the label.
constexpr const char* kRefillGold = "100";

Ref<UIItemContainer> Showcase(ui::Parent body) {
    auto well = ui::Panel(body, "Showcase", theme::Well).Size(240, 184);
    ui::Icon(well, "Glow", "glow", 184).Tint(theme::Cream);
    return ItemPicture(well, 148);
}

// A button under the number of blocks that it buys.
ui::Built<ui::ButtonWidget> PricedButton(ui::Parent row, std::string name, int count, const ui::ButtonOptions& look) {
    // The column holds the count above the button, but only the button is returned, for the caller
    // to keep in the popup's field.
    auto column = ui::Column(row, {.gap = 4});
    ui::Label(column, "Count", theme::Heading.Sized(28), Concat("x", count));
    return ui::Button(column, std::move(name), look).Width(184);
}

void BuildBuyBlock(Object& root) {
    constexpr UIBuyBlock::Offer kFew = UIBuyBlock::kFew, kMany = UIBuyBlock::kMany;
    auto& popup = AddPopup<UIBuyBlock>(root, {.cache = Cache::UntilRelease});
    auto dialog = PopupDialog(popup, {.title = "Get more", .size = {680, 0}});
    popup.picture = Showcase(dialog.body);

    auto offers = ui::Row(dialog.body);
    // Shows kFew's count because OnClickFree delivers kFew: x5, the same as the 20 gem button
    // beside it.
    popup.freeBtn = PricedButton(offers, "Free", kFew.count, {.text = "Free", .icon = "ad", .look = theme::Neutral});
    popup.buyBtn = PricedButton(offers, "Buy", kFew.count, {.text = ToText(kFew.gems), .icon = "gem"});
    popup.buyX5Btn = PricedButton(offers, "BuyMany", kMany.count, {.text = ToText(kMany.gems), .icon = "gem"});
}

void BuildRefillBlock(Object& root) {
    auto& popup = AddPopup<UIRefillBlock>(root, {.cache = Cache::UntilRelease});
    auto dialog = PopupDialog(popup, {.title = "Out of blocks", .size = {600, 0}});
    popup.picture = Showcase(dialog.body);

    auto clock = ui::Picture(dialog.body, "Clock", "pill").Size(360, 48);
    popup.rest = ui::Label(clock, "Rest", theme::Outlined);
    ui::Label(dialog.body, "Hint", theme::Body, "Wait for the free refill, or refill it now");

    auto buttons = ui::Row(dialog.body, {.gap = 24});
    popup.adsFreeButton = ui::Button(buttons, "Free", {.text = "Free", .icon = "ad", .look = theme::Neutral});
    popup.buyButton = ui::Button(buttons, "Buy", {.text = kRefillGold, .icon = "coin"});
    // The button's own label serves as the price field, so no second copy of the price can drift
    // from it.
    popup.cost = popup.buyButton->label;
}

// These objects register the builders as they are constructed, during static initialization, so
// nothing has to call this code by name.
const PopupRegistration<UIBuyBlock> kBuyBlock("Popup/UIBuyBlock", BuildBuyBlock);
const PopupRegistration<UIRefillBlock> kRefillBlock("Popup/UIRefillBlock", BuildRefillBlock);

}  // namespace
