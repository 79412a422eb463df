/*
 * Runs the outfit page: it fills the grid with the pieces of one type and keeps the mannequin, the
 * buy area and the cells agreeing on one piece in focus. A tab goes through OnClickPage, usually
 * on to ShowFocus, while a touched cell and a finished purchase both end in SetEquipPreview. The
 * choice is remembered for each type, so going back to a tab restores it. Pieces are held as plain
 * pointers into the catalogue, which has to outlive the page.
 */
#include "game/screens/shop/outfits/ui_inventory.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/player/player.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/shop/checkout.h"
#include "game/screens/sounds.h"
#include "game/services/fir_helper.h"
#include "game/village/quests/quest_events.h"
#include "game/village/views/touch_to_rotate.h"

namespace {

constexpr Vec3 kDefaultAngles{0, 145, 0};
constexpr float kBagYaw = 20;
constexpr float kTurnSeconds = 0.35f;

// The price shown and the purchase are both made from this, so they cannot disagree about the
// piece.
checkout::Keepsake SaleOf(const Equipment& piece) { return checkout::Keepsake::Skin(piece, piece.id); }

void Wear(EquipType type, int id) {
    PlayerEquip::SetEquipID(type, id);
    // The page can be open without a player in the world; the choice is still recorded then.
    if (Player::Instance) Player::Instance->UpdateOutfit();
}

}  // namespace

void UIEquipItem::AtStart() {
    // Added once, although a cell is given other pieces as the tabs change. The handler reads
    // equip_ at the moment of the click, so it follows along.
    btn->clicked.Add(this, [this] { inventory_->SetEquipPreview(*equip_); });
}

void UIEquipItem::Initialized(UIInventory& page, const Equipment& piece) {
    inventory_ = page;
    equip_ = &piece;
    object.name = piece.art;
    icon->SetSprite(piece.icon());
}

void UIEquipItem::RefreshBG(int selectedId) {
    const bool owned = equip_->isUnlock();
    // Being selected outranks being owned, so a locked piece that is tried on gets the selected
    // background and still keeps its padlock.
    imgBG->SetSprite(iconBG[selectedId == equip_->id ? 2 : owned ? 1 : 0]);
    lockOb->SetActive(!owned);
    wornOb->SetActive(owned && PlayerEquip::EquipID(equip_->equipType) == equip_->id);
}

void UIInventory::AtStart() {
    for (EquipType type : kEquipTypes) {
        equipBtn[static_cast<int>(type)]->clicked.Add(this, [this, type] { OnClickPage(type); });
    }
    priceTag->buyButton->clicked.Add(this, &UIInventory::OnClickBuy);
    selectButton->clicked.Add(this, &UIInventory::OnClickSelect);
    playerEquip->SetDefaultEquip();
    OnClickPage(EquipType::Clothes);
    toRotate->SetAngles(kDefaultAngles);
}

// A reward may have unlocked a piece since the page was last seen.
void UIInventory::AtEnable() {
    // The list is empty until AtStart has opened the first page, and until then there is nothing
    // to refresh.
    if (!allItems.empty()) ShowFocus();
}

void UIInventory::OnClickPage(EquipType type) {
    std::vector<const Equipment*> pieces;
    for (const Equipment& piece : EquipmentData::Packaged().allEquipments) {
        if (piece.equipType == type) pieces.push_back(&piece);
    }
    equipType_ = type;
    equipBtn[static_cast<int>(type)]->Select();
    // Has to come before the loop, which needs a cell at each index.
    SetCount(pieces.size());
    for (size_t index = 0; index < pieces.size(); ++index) allItems[index]->Initialized(*this, *pieces[index]);

    // With nothing chosen and nothing worn, the first piece of the type takes the focus.
    // SetEquipPreview also puts it on the player if it is owned.
    const bool isBare = Selected(type) == 0 && PlayerEquip::EquipID(type) == 0;
    if (isBare && !pieces.empty()) return SetEquipPreview(*pieces.front());
    ShowFocus();
}

// What was chosen on this page, or else what is worn.
void UIInventory::ShowFocus() {
    const int id = Selected(equipType_) != 0 ? Selected(equipType_) : PlayerEquip::EquipID(equipType_);
    const Equipment* piece = EquipmentData::Packaged().Find(equipType_, id);
    playerEquip->SetEquip(equipType_, piece);
    SetUpBuyBtn(piece);
    Refresh(id);
}

void UIInventory::SetEquipPreview(const Equipment& piece) {
    // Worn first, because SetUpBuyBtn and Refresh below read the worn id for the state text, the
    // take-off button and the tick.
    if (piece.isUnlock()) Wear(piece.equipType, piece.id);
    Selected(piece.equipType) = piece.id;
    playerEquip->SetEquip(piece.equipType, &piece);
    SetUpBuyBtn(&piece);
    if (piece.equipType == EquipType::Bag) TurnToBack();
    Refresh(piece.id);
}

void UIInventory::TurnToBack() {
    const float yaw = toRotate->GetAngles();
    // Stops a turn that is still under way, so that two tweens do not set the angle against each
    // other.
    Tweens::Kill(*toRotate);
    // Adds the whole turns already made, so the figure does not unwind them. From a yaw of 505 the
    // target is 20 + 360 * 1 = 380, a turn of 125 degrees instead of 485.
    TweenValue(*toRotate, yaw, kBagYaw + 360 * std::trunc(yaw / 360), kTurnSeconds,
               [turntable = toRotate](float value) {
                   turntable->SetAngles({0, value, 0});
               });
}

void UIInventory::SetUpBuyBtn(const Equipment* piece) {
    const bool owned = piece && piece->isUnlock();
    // Clothes can be changed but never taken off. The other types need an owned piece in focus and
    // something of that type being worn.
    const bool canTakeOff =
        owned && piece->equipType != EquipType::Clothes && PlayerEquip::EquipID(piece->equipType) != 0;
    selectButton->object.SetActive(canTakeOff);
    priceTag->object.SetActive(piece && !owned);
    nameText->SetText(piece ? piece->name : "");
    // Once bought the price goes, and this says what became of it.
    const bool worn = owned && PlayerEquip::EquipID(piece->equipType) == piece->id;
    stateText->SetText(worn ? "Wearing" : owned ? "Owned" : "");
    // With null, equip_ and the price keep their last values; the price tag that would use them
    // has just been hidden.
    if (!piece) return;
    equip_ = piece;
    SaleOf(*piece).ShowOn(*priceTag);
}

void UIInventory::Refresh(int selectedId) {
    for (const Ref<UIEquipItem>& cell : allItems) cell->RefreshBG(selectedId);
    if (UIInGame::Instance) UIInGame::Instance->Refresh();
}

void UIInventory::OnClickSelect() {
    Wear(equipType_, 0);
    // The choice must be cleared too, or ShowFocus would prefer it and put the piece straight back
    // on the mannequin.
    Selected(equipType_) = 0;
    ShowFocus();
}

void UIInventory::OnClickBuy() {
    if (!equip_ || equip_->isUnlock()) return;
    // The lambda keeps its own copy of the pointer. If the focus moves to another piece before the
    // purchase ends, the one paid for is still the one unlocked.
    SaleOf(*equip_).Buy(*priceTag, [this, piece = equip_] { UnLockItem(*piece); });
}

void UIInventory::UnLockItem(const Equipment& piece) {
    Sounds::PlayOneShot("system_gift");
    if (piece.equipType == EquipType::Weapon) ReportQuestEvent(QuestEvent::GunUnlocked);
    // A weapon counts for both events, as it is a skin as well.
    ReportQuestEvent(QuestEvent::SkinUnlocked);
    // Must come before SetEquipPreview, which wears only owned pieces and would otherwise leave
    // this one merely tried on, with its price still showing.
    piece.SetUnlock(true);
    SetEquipPreview(piece);
    FIRhelper::logEvent("buy_skin");
}
