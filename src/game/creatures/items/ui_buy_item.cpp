/*
 * Fills the buy popups and carries out the purchase. The overrides of SetItem set up what is
 * particular to their kind, then hand the item to the base, which keeps it and prints the price
 * held in priceItem. A tap on the buy button checks the player's balance against that same record,
 * so what is shown is what is charged. Enough money adds one to the item's count and closes the
 * popup; too little gold or crystal opens the money page of the shop instead.
 */
#include "game/creatures/items/ui_buy_item.h"

#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui.h"
#include "game/creatures/player/player.h"
#include "game/screens/bag/ui_bag.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/shop/ui_shop.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/world/blocks/template_manager.h"
#include "game/world/item.h"

namespace {

struct EggOffer {
    int id;
    const char* animal;
    RES_type currency;
    int price;
    int level;  // from which it is sold
};

// The first one's animal also stands for any egg that is not listed.
constexpr EggOffer kEggOffers[] = {
    {386, "fireDragon", RES_type::GOLD, 50000, 5}, {385, "hellDragon", RES_type::GOLD, 100000, 10},
    {387, "giffin", RES_type::CRYSTAL, 100, 0},    {388, "gorila", RES_type::CRYSTAL, 100, 0},
    {389, "monkey", RES_type::CRYSTAL, 100, 0},
};

// Gives nullptr for an egg that is not listed, so callers must test the result.
const EggOffer* FindOffer(int eggId) {
    for (const EggOffer& offer : kEggOffers) {
        if (offer.id == eggId) return &offer;
    }
    return nullptr;
}

// Clears first, so that an animal without a model leaves the view empty instead of showing the one
// before.
void ShowAnimal(ui::ModelView& view, const std::string& animal) {
    const std::string path = "animals/" + animal;
    view.Clear();
    if (Resources::Find<Model>(path)) view.Show(path);
}

// While the bag is open the toolbar lies over all popups, and would cover the shop too.
void OpenShopOverToolBar() {
    const auto lower = [] {
        if (UIInGame::Instance) UIInGame::Instance->SetToolBarOverlay(false);
    };
    // Asks again whether a bag is open, since it may have gone by the time this runs.
    const auto raise = [] {
        if (UIInGame::Instance && PopupManager::HasPopup<UIBag>()) UIInGame::Instance->SetToolBarOverlay(true);
    };
    PopupManager::ShowPopup<UIShop>(lower, raise, /*overlay=*/true).OnChangePage(ShopPage::Money);
}

}  // namespace

void UIBuyItem::SetupUI() {
    BasePopup::SetupUI();
    buyButton->clicked.Add(this, &UIBuyItem::OnClickBuy);
}

// priceItem must be final before this runs, because the cost and the icon are read from it here
// and not again.
void UIBuyItem::SetItem(std::shared_ptr<Item> item) {
    current_ = std::move(item);
    cost->SetText(std::to_string(priceItem.itemAmount));
    coinIcon->SetSprite(priceItem.Icon());
}

void UIBuyItem::OnClickBuy() {
    const RES_type currency = priceItem.itemType;
    // An exact balance is enough: 100 crystals buy an egg for 100 and leave 0. In any other
    // currency a player who is short sees no change, and the popup stays open.
    if (GameRes::getRes(currency) >= priceItem.itemAmount) {
        current_->SetCount(current_->Count() + 1);
        GameRes::AddRes(currency, -priceItem.itemAmount, "animal");
        Hide();
    } else if (currency == RES_type::GOLD || currency == RES_type::CRYSTAL) {
        OpenShopOverToolBar();
    }
}

void UIBuyAnimal::SetItem(std::shared_ptr<Item> item) {
    ShowAnimal(*models, item->Info.MetaInfoStr);
    animalName->SetText(TemplateManager::GetName(item->Info.MetaInfoStr));
    // Comes last, as the move leaves `item` empty and the lines above still read it.
    UIBuyItem::SetItem(std::move(item));
}

void UIBuyEgg::SetItem(std::shared_ptr<Item> item) {
    const EggOffer* offer = FindOffer(item->Info.MetaInfo);
    // Egg 386 is locked at level 4 and on sale from level 5. An egg that is not listed is never
    // locked.
    const bool isLocked = offer && Player::Level() < offer->level;
    // Set both ways on each call, so that a lock from an earlier egg does not stay.
    buyButton->SetInteractable(!isLocked);
    lockObject->SetActive(isLocked);
    if (isLocked) lockText->SetText(fmt::format("Unlock Lv. {}", offer->level));
    // A new record, or the icon of the last currency would stay.
    if (offer) priceItem = {offer->currency, offer->price};

    const std::string id = std::to_string(item->Info.MetaInfo);
    eggIcon->SetSpriteName(id);
    eggName->SetText(TemplateManager::GetName(id));
    ShowAnimal(*models, (offer ? offer : kEggOffers)->animal);
    UIBuyItem::SetItem(std::move(item));
}
