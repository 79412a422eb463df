/*
 * Fills one catalogue cell and answers its taps. SetData takes a key and writes the texts that
 * depend on the catalogue alone; UpdateView then runs every frame for what play can change, such
 * as counts, lock and badges. A tap marks the building as seen, tells the listeners and shows it
 * in the detail panel.
 */
#include "game/village/building_screens/ui_building_node.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/village/building_screens/building_detail.h"
#include "game/village/building_screens/building_icon.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/tutorial/guide.h"
#include "game/village/views/amount.h"

namespace {

// The mark is set before the HUD is told, so the HUD can already take it into account. A locked
// building stays unmarked.
void MarkSeen(const BuildingInfo& building) {
    BuildingManager::MarkSeen(building);
    if (UIInGame::Instance) UIInGame::Instance->SetNotification();
}

}  // namespace

void UIBuildingNode::SetData(const std::string& name) {
    const BuildingInfo* building = BuildingManager::Entry(name);
    // An unknown name leaves the cell as it was, its old key included.
    if (!building) return;
    key_ = name;
    display->Show(*building);
    title->SetText(building->BuildingName);
    level->SetText(Format("Lv.{0}", building->Level));
    ShowGain(*goldText, building->GainGold);
    ShowGain(*expText, building->GainExp);
    ShowGain(*gemText, building->GainGem);
    UpdateView();
}

void UIBuildingNode::UpdateView() {
    const BuildingInfo* building = BuildingManager::Entry(key_);
    if (!building) return;

    const int placed = BuildingManager::Instance->GetCount(key_);
    const int allowed = BuildingManager::Instance->GetMaxCount(*building);
    const bool hasGains = building->GainGold != 0 || building->GainExp != 0 || building->GainGem != 0;
    buildingCount->SetText(Format("{0}/{1}", placed, allowed));
    // Buildings without gains show the free slots instead. More may stand than are allowed: 3
    // placed of 2 reads "3/2" with 0 remaining.
    remain->SetText(hasGains ? "" : Format("Remaining:<color=#FFC90E>{0}</color>\n", std::max(allowed - placed, 0)));

    const bool isLocked = BuildingManager::IsLock(building);
    const bool isHot = building->BuildingType == BuildingType::Hot;
    lockMark->SetActive(isLocked);
    hotMark->SetActive(isHot);
    // Both badges sit in the same corner, so a hot building does not get the new one as well.
    newMark->SetActive(!isHot && !isLocked && !BuildingManager::IsSeen(*building));
    // Comparing addresses is enough, because Entry points into the manager's one list.
    button->SetSelected(BuildingDetail::Instance && BuildingDetail::Instance->Shown() == building);
}

// A new cell has no entry yet when it is first enabled, so this acts when the catalogue is opened again.
void UIBuildingNode::AtEnable() {
    if (key_.empty()) return;
    SetData(key_);
    if (std::exchange(isFirst_, false)) Start(ClickLater());
}

Routine UIBuildingNode::ClickLater() {
    co_await NextFrame();
    // The key is read after the wait, so a cell that was given another building in that frame goes
    // by the new one.
    if (key_ == kWell) FirstClick();
}

// The well is shown on the catalogue's first look, as the building that a new village needs first.
void UIBuildingNode::FirstClick() {
    const BuildingInfo* building = BuildingManager::Entry(key_);
    if (!building) return;
    MarkSeen(*building);
    BuildingDetail::Instance->SetBuilding(*building, /*force=*/true);
}

void UIBuildingNode::OnClickEvent() {
    const BuildingInfo* building = BuildingManager::Entry(key_);
    if (!building || (Guide::IsTeachingBuildButton() && key_ != kWell)) return;
    MarkSeen(*building);
    // Listeners run before the detail panel changes to this building. FirstClick does not raise
    // the event.
    clickBuildingEvent.Raise(*building);
    BuildingDetail::Instance->SetBuilding(*building, /*force=*/false);
}
