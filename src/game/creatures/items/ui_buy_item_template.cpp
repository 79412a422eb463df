/*
 * Builds the three buy popups and registers a builder for each under its popup path. AddCard lays
 * out what they share and fills the references that UIBuyItem works with; each builder then adds
 * its own picture and passes the caption or the model view on to its class. Prices given here are
 * the starting values of priceItem.
 */
#include "game/creatures/items/ui_buy_item.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/startup/pages/page_template.h"

namespace {

// Stays the price of every animal, since UIBuyAnimal::SetItem does not touch priceItem.
constexpr int kAnimalGold = 1500;
constexpr int kPlantGold = 100;

struct Card {
    ui::Built<ui::Image> stage;  // what is on sale stands on it
    ui::Built<ui::Text> caption;
};

Card AddCard(UIBuyItem& popup, std::string title, ItemInfo price) {
    auto dialog = PopupDialog(popup, {.title = std::move(title), .size = {520, 0}});
    auto stage = ui::Panel(dialog.body, "Stage", theme::Well).Size(440, 256);
    ui::Icon(stage, "Rays", "rays", 248).Tint(Color::Hex(0xFFFFFF, 0.7f));
    auto caption = ui::Label(dialog.body, "Name", theme::Heading);

    // The 0 and the coin last only until UIBuyItem::SetItem writes the real cost and the icon of
    // its currency.
    auto buy = ui::Button(dialog.body, "Buy", {.text = "0", .icon = "coin"}).Width(256);
    popup.buyButton = buy;
    popup.cost = buy->label;
    popup.coinIcon = buy->icon;
    popup.priceItem = std::move(price);
    return {stage, caption};
}

Ref<ui::ModelView> AddTurntable(const Card& card) {
    auto view = ui::Model(card.stage, "Models").Fill(16);
    view->spin = 30;
    return view;
}

void BuildBuyAnimal(Object& root) {
    auto& popup = AddPopup<UIBuyAnimal>(root);
    const Card card = AddCard(popup, "Adopt an animal", {RES_type::GOLD, kAnimalGold});
    popup.models = AddTurntable(card);
    popup.animalName = card.caption;
}

void BuildBuyEgg(Object& root) {
    auto& popup = AddPopup<UIBuyEgg>(root);
    // UIBuyEgg::SetItem replaces this price when the egg has an offer, so egg 386 costs 50000 gold
    // in spite of the crystals here.
    const Card card = AddCard(popup, "Buy an egg", {RES_type::CRYSTAL, 100});
    popup.models = AddTurntable(card);
    popup.eggName = card.caption;
    popup.eggIcon = ItemIcon(card.stage, "Egg", {}, 96).At(ui::TopLeft, 12, 12);

    auto lock = ui::Row(ui::On(ui::Panel(card.stage, "Lock", theme::Glass)), {.padding = 12}).At(ui::Bottom, 0, 12);
    ui::Icon(lock, "Padlock", "lock", 36);
    popup.lockText = ui::Label(lock, "Level", theme::Outlined);
    // Hidden until UIBuyEgg::SetItem finds that the player's level is too low.
    popup.lockObject = lock.Hidden();
}

void BuildBuyPlant(Object& root) {
    const Card card = AddCard(AddPopup<UIBuyPlant>(root), "Buy a plant", {RES_type::GOLD, kPlantGold});
    // UIBuyPlant has no SetItem of its own, so its picture and caption are fixed here and are the
    // same for every plant.
    ui::Label(card.stage, "Picture", theme::Body.Sized(144), "🌷");
    card.caption->SetText("One more for the garden");
}

const PopupRegistration<UIBuyAnimal> kBuyAnimal("Popup/UIBuyAnimal", BuildBuyAnimal);
const PopupRegistration<UIBuyEgg> kBuyEgg("Popup/UIBuyEgg", BuildBuyEgg);
const PopupRegistration<UIBuyPlant> kBuyPlant("Popup/UIBuyPlant", BuildBuyPlant);

}  // namespace
