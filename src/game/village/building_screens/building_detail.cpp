/*
 * Fills the catalogue's detail panel and acts on its button. The panel keeps only the building's
 * name and looks the entry up again through Shown at each use. AfterFrame refreshes lock, prices
 * and button while a building is shown, so a purchase or an unlocking appears without a call from
 * elsewhere. A click either leads to the map to place the building or buys one more slot, by the
 * same HasFreeSlot test that labels the button.
 */
#include "game/village/building_screens/building_detail.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "game/screens/hud/ui_tutorial.h"
#include "game/screens/screen_actions.h"
#include "game/startup/language/mutil_language.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/pages/screen_manager.h"
#include "game/village/building_screens/building_displayer.h"
#include "game/village/building_screens/ui_building.h"
#include "game/village/building_screens/ui_building_map.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/money.h"
#include "game/village/tutorial/guide.h"
#include "game/village/views/touch_to_rotate.h"

namespace {

constexpr Vec3 kFirstAngles{0, 145, 0};
// Between the tutorial's card and the panel.
constexpr float kHintGap = 16;

// A count of 2 against a maximum of 3 leaves one to place; at 3 of 3 the button offers a further
// slot instead.
bool HasFreeSlot(const BuildingInfo& building) {
    return BuildingManager::Instance->GetCount(building.GetName()) < BuildingManager::Instance->GetMaxCount(building);
}

// Switching the parent rather than the label makes the icon come and go with its number.
void ShowPrice(ui::Text& label, int price, bool shown) {
    label.SetText(ToText(price));
    label.object.Parent()->SetActive(shown);
}

// The price is taken only once a place has been chosen.
void StartPlacing(const BuildingInfo& building) {
    // Tested before the catalogue is hidden, so a player who is short of money gets the money page
    // over a catalogue that is still open.
    if (!CanAfford({building.CostGold, building.CostGem})) return OpenMoneyPage(/*overlay=*/true);
    UIBuilding::Instance->Hide();
    ScreenManager::ShowScreen<UIBuildingMap>().SetBuilding(building);
}

void BuySlot(const BuildingInfo& building) {
    if (!CanAfford({.Gem = building.BuyPrice})) return OpenMoneyPage(/*overlay=*/true);
    // Unlike a building, a slot needs no place on the map, so it is paid for at once.
    Pay({.Gem = building.BuyPrice});
    BuildingManager::Instance->BuyBuilding(building);
}

}  // namespace

const BuildingInfo* BuildingDetail::Shown() const { return BuildingManager::Entry(key_); }

void BuildingDetail::SetBuilding(const BuildingInfo& building, bool force) {
    // Compares addresses, so it holds only for the very same entry. Choosing the shown building
    // again then keeps the angle to which the player has turned it and spares a new mesh.
    if (!force && Shown() == &building) return;
    // Must be stored before UpdateState runs, since that finds the building through Shown.
    key_ = building.GetName();
    turntable->SetAngles(kFirstAngles);
    Displayer->SetBuilding(building);
    nameText->SetText(building.BuildingName);
    coinsText->SetText(Format("+{0} COINS", building.GainGold));
    blocksText->SetText(Format("{0} BLOCK", building.Count));
    expText->SetText(Format("+{0} EXP", building.GainExp));
    unlockMessage->SetText(
        MutilLanguage::getStringWithKey("lv_n_unlocked", StateCapText::None, FormatText::F_Int, building.Level));
    UpdateState();
}

void BuildingDetail::AfterFrame() {
    if (Shown()) return UpdateState();
    // Until the manager exists and lists buildings the panel stays as it is, and the next call
    // tries again.
    if (!BuildingManager::Instance || BuildingManager::Instance->BuildingList.empty()) return;
    SetBuilding(BuildingManager::Instance->Repertory.Buildings.front(), /*force=*/true);
}

void BuildingDetail::UpdateState() {
    // Takes for granted that a building is shown: AfterFrame tests for it, and SetBuilding has
    // just stored the key.
    const BuildingInfo& building = *Shown();
    const bool isLocked = BuildingManager::IsLock(&building);
    lockObject->SetActive(isLocked);
    unlock->SetActive(!isLocked);

    // A building with two prices shows neither.
    const bool sellsSlot = !HasFreeSlot(building);
    const bool costsGold = building.CostGold != 0, costsGems = building.CostGem != 0;
    buildButton.buildButton->SetInteractable(sellsSlot || !isLocked);
    buildButton.buildButton->SetText(sellsSlot ? "One more" : "Build");
    buildButton.free->SetActive(!sellsSlot && !costsGold && !costsGems);
    // With a free slot, a building for 500 gold and 0 gems shows only the gold label. Once its
    // slots are used up and BuyPrice is 20, only the gem label shows, with 20.
    ShowPrice(*buildButton.gold, building.CostGold, !sellsSlot && costsGold && !costsGems);
    ShowPrice(*buildButton.gem, sellsSlot ? building.BuyPrice : building.CostGem,
              sellsSlot || (costsGems && !costsGold));
}

void BuildingDetail::OnClickBuilding() {
    const BuildingInfo* building = Shown();
    if (BuildingManager::IsLock(building)) return;
    if (HasFreeSlot(*building)) {
        StartPlacing(*building);
    } else {
        BuySlot(*building);
    }
    if (Guide::Instance) Guide::Instance->FinishGuide();
}

void BuildingDetail::ShowClickBuildTutorial(const std::string& desc) {
    Object& button = buildButton.buildButton->object;
    UITutorial& hint = PopupManager::ShowPopup<UITutorial>({}, {}, /*overlay=*/true);
    hint.Initialized(desc, button);
    // Beside the panel and level with its button, on every screen: above the button the card would hide the model's
    // foot and the count of its blocks.
    const ui::Element& space = ui::Element::Of(hint.object);
    const Rect panel = ui::Element::Of(object).ScreenRect();
    const std::optional<Vec2> edge =
        space.ScreenToLocal({panel.min.x, ui::Element::Of(button).ScreenRect().Center().y});
    // When the point cannot be converted, the card stays where Initialized left it.
    if (!edge) return;
    const Vec2 card = hint.advice->Size() * 0.5f;
    // The offset is measured between centres, hence half the card's width. An edge 300 to the left
    // of the middle and a card 400 wide give -300 - (16 + 200) = -516.
    hint.advice->SetOffset(*edge - space.LocalRect().Center() - Vec2(kHintGap + card.x, 0));
}
