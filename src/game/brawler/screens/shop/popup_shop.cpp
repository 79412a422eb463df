/*
 * Runs the shop, from its lists of entries to the preview figure. PopupShop::AtStart has the lists
 * build one BuyBox per record, and AtEnable refreshes them when the shop opens again. A tap in an
 * entry changes the gold or the record, then the list redraws from the records and passes the
 * current one to the figure through Preview. The lists reach the entry template and the figure
 * through PopupShop::Instance, so it must be set before InitView runs.
 */
#include "game/brawler/screens/shop/popup_shop.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/pet_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/items/weapon_manager.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/popups/brawler_ads.h"
#include "game/brawler/screens/popups/match_calls.h"
#include "game/brawler/screens/shop/demo_character.h"
#include "game/services/fir_helper.h"
#include "game/startup/modes/application_manager.h"

namespace brawlix {

namespace {

template <class Item>
std::vector<Ref<BaseItemChild>> AsRecords(const ItemList<Item>& items) {
    return {items.begin(), items.end()};
}

DemoCharacter* PreviewCharacter() { return PopupShop::Instance ? PopupShop::Instance->previewPlayer.Get() : nullptr; }

}  // namespace

// ---- Entry panels

void ParentBtnBuy::setTextPrice(int price) { txtPrice->SetText(fmt::format("{}", price)); }

// The arguments come needed first, watched second, but the text reads the other way round: (3, 1)
// shows "1/3".
void ParentBtnBuy::setTextWatchAds(int timesUnlockAds, int currTimesWatch) {
    txtTimeWatchAds->SetText(fmt::format("{}/{}", currTimesWatch, timesUnlockAds));
}

void ParentBtnBuy::InitBtn(Action cbBuy, Action cbWatchAds) {
    if (cbBuy) btnBuy->clicked.Add(this, std::move(cbBuy));
    if (cbWatchAds) btnWatchAds->clicked.Add(this, std::move(cbWatchAds));
}

// Changes just the look. The button still takes taps without enough gold, and handleBuyItem relies
// on AddGold to refuse them.
void ParentBtnBuy::ShowAffordable(bool affordable) { btnBuy->SetLook(affordable ? theme::Confirm : theme::Dark); }

void ParentBtnSelect::InitBtn(Action cbSelect) {
    IsSelected = false;
    btnSelect->clicked.Add(this, std::move(cbSelect));
}

void ParentBtnSelect::SetSelected(bool isSelected) {
    IsSelected = isSelected;
    btnSelect->object.SetActive(!isSelected);
    btnSelected->object.SetActive(isSelected);
}

// ---- Entry

void BuyBox::InitBuyBox(ScrollViewBase& parent, BaseItemChild& item) {
    scrollViewParent = parent;
    itemPurchase = item;
    btnBuyBox->clicked.Add(this, &BuyBox::handleSelectBuyBox);
    iconProduct->SetSprite(item.GetIcon());
    txtName->SetText(item.shopName);
    panelBuy->setTextPrice(item.priceGold);
    panelBuy->setTextWatchAds(item.timesWatchAdsToUnlock, item.GetCurrTimesWatchAds());
    panelBuy->InitBtn(Bind(this, &BuyBox::handleBuyItem), Bind(this, &BuyBox::handleWatchAds));
    panelSelect->InitBtn(Bind(this, &BuyBox::handleSelectItem));
    // Every weapon that the player owns counts as in use, since each match draws one of them.
    if (item.TypeItem == T_WEAPON) panelSelect->btnSelected->SetText("Owned");
    ResetUI();
}

// Redraws the entry from its record. A locked entry keeps its background colour, so callers that
// need it cleared call setSelectedBuyBox themselves afterwards.
void BuyBox::ResetUI() {
    const bool owned = itemPurchase->checkUnlock();
    panelSelect->object.SetActive(owned);
    panelBuy->object.SetActive(!owned);
    if (owned) {
        setItemSelected(itemPurchase->isItemSelected());
    } else {
        panelBuy->setTextWatchAds(itemPurchase->timesWatchAdsToUnlock, itemPurchase->GetCurrTimesWatchAds());
        ShowPrice();
    }
}

void BuyBox::ShowPrice() { panelBuy->ShowAffordable(PrefsBrawlix::Gold() >= itemPurchase->priceGold); }

// Marks the item as in use, on the button and the background. setSelectedBuyBox alone colours an
// entry that is merely being looked at.
void BuyBox::setItemSelected(bool isSelect) {
    panelSelect->SetSelected(isSelect);
    setSelectedBuyBox(isSelect);
}

void BuyBox::setSelectedBuyBox(bool isSelect) { bgBox->SetColor(isSelect ? colorSelected : colorUnSelect); }

void BuyBox::handleSelectBuyBox() {
    match::Click();
    scrollViewParent->setCurrBuyBox(*this);
    setSelectedBuyBox(true);
}

void BuyBox::handleBuyItem() {
    match::Click();
    // The charge comes first: for a price of 300 it adds -300, and if that is refused the item
    // stays locked.
    if (!PrefsBrawlix::AddGold(-itemPurchase->priceGold)) return;
    itemPurchase->unlockItem();
    match::Effect(&BrawlixSoundManager::effUnlockItem);
    ShowOwned();
    match::RefreshGold();
    // The shop's own refresh also redraws the prices in its lists, since less gold may put other
    // items out of reach.
    if (PopupShop::Instance) PopupShop::Instance->RefreshGold();
}

void BuyBox::handleWatchAds() {
    match::Click();
    FIRhelper::logEvent("shop_skin_reward");
    RequestRewarded(*this, "win", Bind(this, &BuyBox::OnAd));
}

void BuyBox::OnAd(AD_State state) {
    if (state == AD_REWARD_OK) onRewardSuccess();
}

void BuyBox::onRewardSuccess() {
    // One ad may not be enough. With 1 of 3 watched, this one makes the entry read "2/3" and no
    // unlock sound plays; ShowOwned redraws a locked entry as well.
    itemPurchase->increaseTimeWatchAds();
    if (itemPurchase->checkUnlock()) match::Effect(&BrawlixSoundManager::effUnlockItem);
    ShowOwned();
}

void BuyBox::handleSelectItem() {
    match::Click();
    itemPurchase->setSelectedItem();
    ShowOwned();
}

// Several weapons can be in use at once, so just this entry is redrawn. Of the other kinds,
// choosing one item changes the state of another, so the whole list is.
void BuyBox::ShowOwned() {
    if (itemPurchase->TypeItem == T_WEAPON) {
        scrollViewParent->setCurrBuyBox(*this);
        ResetUI();
    } else {
        scrollViewParent->ResetUIBox();
    }
}

// ---- Tabs

void ScrollViewBase::InitView() {
    IsInitView = true;
    listBuyBox.clear();
    for (const Ref<BaseItemChild>& record : Records()) {
        Object& entry = PopupShop::Instance->templateBuyBox.Instantiate({.parent = parentBtnBox->object});
        entry.SetLocalScale(1);
        BuyBox& box = *entry.Get<BuyBox>();
        listBuyBox.push_back(box);
        box.InitBuyBox(*this, *record);
        // InitBuyBox has already coloured the items in use. A list that does not follow the
        // selection takes that colour back and leaves currItem alone, so nothing is previewed
        // below.
        if (!FollowsSelection()) {
            box.setSelectedBuyBox(false);
        } else if (record->isItemSelected()) {
            currItem = record;
            currBuyBoxSelected = box;
        }
    }
    if (currItem) Preview(*currItem);
}

void ScrollViewBase::OnEnableShop() {
    if (!IsInitView) return;
    for (const Ref<BuyBox>& box : listBuyBox) {
        box->ResetUI();
        if (box->itemPurchase->isItemSelected()) {
            currBuyBoxSelected = box;
            currItem = box->itemPurchase;
        } else {
            // An entry that was tapped but not chosen may still be coloured, and ResetUI does not
            // clear that on a locked one.
            box->setSelectedBuyBox(false);
        }
    }
    if (currItem) Preview(*currItem);
}

void ScrollViewBase::ChangePreviewPlayer() {
    if (!currBuyBoxSelected) return;
    currItem = currBuyBoxSelected->itemPurchase;
    Preview(*currItem);
}

void ScrollViewBase::setCurrBuyBox(BuyBox& box) {
    if (currBuyBoxSelected) {
        // A second tap on the same entry must not restart the preview: setting a weapon again
        // hides the figure until the end of the frame and restarts its swings.
        if (currBuyBoxSelected == &box) return;
        currBuyBoxSelected->ResetUI();
        // Has to follow ResetUI, which colours the entry again if its item is in use.
        currBuyBoxSelected->setSelectedBuyBox(false);
    }
    currBuyBoxSelected = box;
    ChangePreviewPlayer();
}

// Moves the current entry back to the item in use, so the figure drops an item that was only
// looked at. With nothing in use, the current entry stays.
void ScrollViewBase::ResetUIBox() {
    for (const Ref<BuyBox>& box : listBuyBox) {
        box->ResetUI();
        if (box->itemPurchase->isItemSelected()) currBuyBoxSelected = box;
    }
    ChangePreviewPlayer();
}

void ScrollViewBase::ShowPrices() {
    for (const Ref<BuyBox>& box : listBuyBox) box->ShowPrice();
}

std::vector<Ref<BaseItemChild>> ScrollViewSkin::Records() const {
    return AsRecords(SkinTextureManager::Instance()->getArraySkins());
}
void ScrollViewSkin::Preview(BaseItemChild& record) {
    const Ref<SkinPlayer> skin = SkinTextureManager::Instance()->GetSkinPlayerFromBase(record);
    if (skin && PreviewCharacter()) PreviewCharacter()->setTexture(skin->textureSkin);
}

// Owned weapons all count as in use, so ResetUI colours each of them; the colour is taken back and
// no weapon is previewed on opening.
void ScrollViewWeapon::OnEnableShop() {
    if (!IsInitView) return;
    currItem = {};
    for (const Ref<BuyBox>& box : listBuyBox) {
        box->ResetUI();
        box->setSelectedBuyBox(false);
    }
}
std::vector<Ref<BaseItemChild>> ScrollViewWeapon::Records() const {
    return AsRecords(WeaponManager::Instance()->getArrayWeaponInShop());
}
void ScrollViewWeapon::Preview(BaseItemChild& record) {
    const Ref<WeaponItem> weapon = WeaponManager::Instance()->GetWeaponItemFromBase(record);
    if (weapon && PreviewCharacter()) PreviewCharacter()->setItemWeapon(*weapon);
}

std::vector<Ref<BaseItemChild>> ScrollViewHat::Records() const {
    return AsRecords(HatManager::Instance()->getArrayHats());
}
void ScrollViewHat::Preview(BaseItemChild& record) {
    const Ref<ItemHat> hat = HatManager::Instance()->GetHatFromBase(record);
    if (hat && PreviewCharacter()) PreviewCharacter()->setItemHat(*hat);
}

std::vector<Ref<BaseItemChild>> ScrollViewPet::Records() const {
    const Ref<PetManager> pets = PetManager::Instance();
    return pets ? AsRecords(pets->getArrayPets()) : std::vector<Ref<BaseItemChild>>{};
}
void ScrollViewPet::Preview(BaseItemChild& record) {
    const Ref<PetItem> pet = PetManager::Instance()->GetPetFromBase(record);
    if (pet && PreviewCharacter()) PreviewCharacter()->setItemPet(*pet);
}

// ---- The popup

void PopupShop::AtEnable() {
    if (previewCamera) previewCamera->SetEnabled(true);
    SelectTab(T_SKIN);
    svSkin->OnEnableShop();
    if (IsVisiblePet) svPet->OnEnableShop();
    svWeapon->OnEnableShop();
    svHat->OnEnableShop();
    RefreshGold();
}

void PopupShop::AtDisable() {
    if (previewCamera) previewCamera->SetEnabled(false);
}

void PopupShop::AtStart() {
    btnBack->clicked.Add(this, &PopupShop::Hide);
    // A tap on a tab clicks, the open one too; opening the shop on its first tab clicks only for the shop's button.
    const auto tapped = [this](TYPE_ITEM type) {
        return [this, type] {
            match::Click();
            SelectTab(type);
        };
    };
    btnSelectShopSkin->clicked.Add(this, tapped(T_SKIN));
    btnSelectShopWeapon->clicked.Add(this, tapped(T_WEAPON));
    btnSelectShopHat->clicked.Add(this, tapped(T_HAT));
    btnSelectShopPet->clicked.Add(this, tapped(T_PET));
    svSkin->InitView();
    svWeapon->InitView();
    btnSelectShopPet->object.SetActive(false);
    svHat->InitView();
    if (ApplicationManager::isGameYorvent()) VisiblePet();
}

// The tab's handler is already added in AtStart. IsVisiblePet makes AtEnable refresh this list
// from now on. InitView adds entries each time it runs, so this must run once.
void PopupShop::VisiblePet() {
    IsVisiblePet = true;
    btnSelectShopPet->object.SetActive(true);
    svPet->InitView();
}

void PopupShop::SelectTab(TYPE_ITEM type) {
    if (type == currTab) return;
    currTab = type;
    const std::pair<TYPE_ITEM, std::pair<ui::TabWidget*, ScrollViewBase*>> tabs[] = {
        {T_SKIN, {btnSelectShopSkin.Get(), svSkin.Get()}},
        {T_WEAPON, {btnSelectShopWeapon.Get(), svWeapon.Get()}},
        {T_HAT, {btnSelectShopHat.Get(), svHat.Get()}},
        {T_PET, {btnSelectShopPet.Get(), svPet.Get()}},
    };
    // True also cancels the repeated swings that previewing a weapon starts, so they do not go on
    // over another tab.
    if (previewPlayer) previewPlayer->PlayAnimIdle(true);
    for (const auto& [kind, tab] : tabs) {
        tab.first->SetSelected(kind == type);
        tab.second->object.SetActive(kind == type);
    }
}

void PopupShop::Hide() {
    match::Click();
    // Switches the preview camera off through AtDisable. DressPlayer is called after it, as the
    // shop closes, and not on each choice.
    object.SetActive(false);
    match::DressPlayer();
}

void PopupShop::RefreshGold() {
    if (txtGold) txtGold->SetText(fmt::format("{}", PrefsBrawlix::Gold()));
    const std::initializer_list<ScrollViewBase*> views = {svSkin.Get(), svWeapon.Get(), svHat.Get(), svPet.Get()};
    for (ScrollViewBase* view : views) view->ShowPrices();
}

}  // namespace brawlix
