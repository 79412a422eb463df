/*
 * Runs the shop's offer cards: each keeps a copy of its offer, draws itself from it and pays
 * through checkout. Currency cards credit the rewards themselves and may double the first
 * purchase. Mount cards go through ChoiceButton, which sells until the item is owned and then
 * selects it, asking the subclass for price, ownership and selection. Initialized must run before
 * a card is drawn or clicked, since the later steps read the stored copy.
 */
#include "game/screens/shop/offer_buttons.h"

#include "base/text.h"
#include "engine/storage/settings.h"
#include "engine/ui/ui.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/figure/player_mounts.h"
#include "game/creatures/player/player.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/ui_shop.h"
#include "game/screens/sounds.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/services/fir_helper.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/quests/quest_events.h"
#include "game/village/rewards/item_manager.h"

namespace {

std::string FirstBuyKey(const Ware& offer) { return "first_buy_" + offer.skuId; }

// True until written, so an offer that was never bought counts as a first purchase.
StoredSwitch IsFirstBuy(const std::string& key) { return {key, true, StoredIn::Scrambled}; }

// With the bonus, 100 is written as 100, a plus sign and a coloured 100, because the bonus equals
// the base amount.
std::string AmountText(const ItemInfo& reward, bool withBonus) {
    const char* color = reward.itemType == RES_type::CRYSTAL ? "F28FFF"
                        : reward.itemType == RES_type::GOLD  ? "FFCC80"
                                                             : "FFFFFF";
    const std::string colored = Format("<color=#{0}>{1}</color>", color, reward.itemAmount);
    return withBonus ? Concat(reward.itemAmount, "+", colored) : colored;
}

void RefreshShop(ShopPage page) {
    // The shop may be closed by now, and then there is nothing to turn.
    if (UIShop::Instance) UIShop::Instance->OnChangePage(page);
}

}  // namespace

void OfferButton::AtStart() {
    priceTag->buyButton->clicked.Add(this, &OfferButton::OnClickBuy);
    if (previewButton) previewButton->clicked.Add(this, &OfferButton::OnClickPreview);
}

// ---- Currency

void BuyItemButton::Initialized(const UIShopData::BaseShopData& offer) {
    baseItem = offer;
    object.name = offer.skuId;
    Draw();
}

bool BuyItemButton::HasBonus() const { return baseItem.isX2IfFirst && IsFirstBuy(FirstBuyKey(baseItem))(); }

void BuyItemButton::Draw() {
    // Icons are indexed by the same line as the amounts, so itemIcon needs an entry for each line
    // that is shown.
    const std::vector<ItemInfo>& rewards = baseItem.allItems;
    const bool bonus = HasBonus();
    for (size_t line = 0; line < amountText.size(); ++line) {
        amountText[line]->object.Parent()->SetActive(line < rewards.size());
        if (line >= rewards.size()) continue;
        amountText[line]->SetText(AmountText(rewards[line], bonus));
        itemIcon[line]->SetSprite(rewards[line].Icon());
    }
    firstObject->SetActive(bonus);
    // The badge gives the doubled total of the first reward, so 100 reads "+200". An offer with a
    // bonus needs at least one reward, or at() throws.
    if (bonus) firstAmount->SetText(Format("+{0}", 2 * rewards.at(0).itemAmount));
    titleText->SetText(baseItem.tile);
    previewIcon->SetSprite(baseItem.previewIcon);
    priceTag->Show(baseItem, Format("{0} Free", baseItem.price));
}

void BuyItemButton::OnClickBuy() {
    // Capturing the card is sound for ads and the store because both check that it is alive first;
    // a trade runs the grant at once.
    const auto grant = [this] { Grant(); };
    switch (baseItem.buyType) {
        case BuyType::Ads: WatchAdFor(this, checkout::kShop, grant); break;
        case BuyType::Iap: checkout::BuyFromStore(this, baseItem.skuId, checkout::kShop, grant); break;
        case BuyType::Trade: checkout::Trade(baseItem, grant); break;
        case BuyType::None: break;
    }
}

// The bonus and its end are one write, so that no kill can leave the double paid and still on offer.
void BuyItemButton::Grant() {
    const Settings::Together grant;
    // Read before the switch is cleared below, after which HasBonus is false and the rate would be
    // 1.
    const int rate = HasBonus() ? 2 : 1;
    std::vector<ItemInfo> granted;
    for (const ItemInfo& reward : baseItem.allItems) {
        GameRes::AddRes(reward.itemType, rate * reward.itemAmount, checkout::kShop);
        granted.push_back(reward);
        // The popup's copy is scaled like the credited sum, so a doubled 100 is shown as 200,
        // while the offer itself keeps 100.
        granted.back().itemAmount *= rate;
    }
    IsFirstBuy(FirstBuyKey(baseItem)).Set(false);
    // Redrawn after the switch is cleared, so the badge and the doubled amounts disappear.
    Draw();
    // What was paid in, shown as every other purchase shows it; the popup plays the gift's sound.
    ItemManager::Instance->ShowGranted(std::move(granted));
}

// ---- Pets

void BuyPetButton::Initialized(const UIShopData::PetShopData& pet) {
    baseItem = pet;
    object.name = pet.skuId;
    previewIcon->SetSpriteName(pet.Animal());
    titleText->SetText(pet.tile);
    priceTag->Show(pet, Format("{0} free", pet.price));
}

void BuyPetButton::OnClickBuy() {
    // Unlike the currency cards, this one credits nothing itself and hands the rewards to
    // ShowReward.
    checkout::Buy(this, baseItem, [this] {
        Sounds::PlayOneShot("system_gift");
        ItemManager::Instance->ShowReward(baseItem.allItems, /*isX2=*/false, /*isShowX2=*/false);
    });
}

void BuyPetButton::OnClickPreview() {
    // The models must stand in the order of the pets' idx, as the position alone decides which one
    // is shown.
    for (int index = 0; index < preview->ChildCount(); ++index) preview->Child(index).SetActive(index == baseItem.idx);
    namePreview->SetText(baseItem.tile);
}

// ---- Mounts and skins

void ChoiceButton::AtStart() {
    OfferButton::AtStart();
    // Both buttons share one handler, which looks at ownership to tell buying from selecting.
    selectButton->clicked.Add(this, &ChoiceButton::OnClickBuy);
}

void ChoiceButton::Draw(const std::string& name, Ref<Sprite> icon) {
    titleText->SetText(name);
    previewIcon->SetSprite(std::move(icon));
    // The price and the buttons come from the subclass's stored item, so it must be set before
    // Draw is called.
    Sale().ShowOn(*priceTag);
    DrawButtons();
}

void ChoiceButton::DrawButtons() {
    // Exactly one of the two is visible: the price until the item is owned, the select button from
    // then on.
    priceTag->object.SetActive(!IsOwned());
    selectButton->object.SetActive(IsOwned());
    selectButton->SetLook(IsSelected() ? theme::Reward : theme::Plain);
    selectButton->SetText(IsSelected() ? "Selected" : "Select");
}

void ChoiceButton::OnClickBuy() {
    if (IsOwned()) return Choose();
    Sale().Buy(*priceTag, [this] {
        Sounds::PlayOneShot("system_gift");
        // Unlocked before it is chosen, because Choose redraws the buttons and they depend on
        // ownership. A newly bought item is thus selected at once.
        Unlock();
        Choose();
    });
}

void ChoiceButton::Choose() {
    // Selection comes first, since DrawButtons then reads it to choose between "Selected" and
    // "Select".
    Select();
    OnClickPreview();
    DrawButtons();
}

void BuyRiderButton::Initialized(const MountsData::MountsInfo& mount) {
    baseItem = mount;
    object.name = mount.art;
    Draw(mount.name, mount.icon());
    adsDescText->SetText(Format("Watch x{0} ad for free skin", mount.price));
    // Shown only for a mount that is paid in ads and still locked.
    adsDescText->object.SetActive(mount.buyType == BuyType::Ads && !mount.isUnlock());
}

void BuyRiderButton::OnClickPreview() {
    playerEquip->SetDefaultEquip();
    mountsPreview->SetCurrentMounts(baseItem.ID);
    previewNameText->SetText(baseItem.name);
}

bool BuyRiderButton::IsSelected() const {
    // Flying and running mounts are remembered separately, so one of each can be selected at the
    // same time.
    return baseItem.ID == PlayerMounts::currentFlyId() || baseItem.ID == PlayerMounts::currentRideId();
}

void BuyRiderButton::Unlock() {
    baseItem.SetUnlock(true);
    ReportQuestEvent(QuestEvent::RideUnlocked);
    FIRhelper::logEvent("buy_rider");
}

void BuyRiderButton::Select() {
    // Only the slot of this mount's own type changes; choosing a flying mount leaves the running
    // one as it was.
    if (baseItem.mountsType == MountsData::MountsType::Run) PlayerMounts::SetCurrentRideId(baseItem.ID);
    if (baseItem.mountsType == MountsData::MountsType::Fly) PlayerMounts::SetCurrentFlyId(baseItem.ID);
    // There may be no player in the scene, and then only the stored choice changes.
    if (Player::Instance) Player::Instance->playerRider->OnRiderChange(baseItem.ID);
    RefreshShop(ShopPage::Rider);
}
