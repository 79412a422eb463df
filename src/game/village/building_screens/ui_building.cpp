/*
 * Runs the catalogue's tabs and list. A tab reduces the manager's building names to those of its
 * type, and the recycling list calls ProvideData with an index into that filtered copy. The scroll
 * place of a tab is stored when the player picks a tab and is given back when the list is filled
 * again.
 */
#include "game/village/building_screens/ui_building.h"

#include "engine/ui/ui.h"
#include "game/screens/hud/ui_top_bar.h"
#include "game/screens/hud/ui_tutorial.h"
#include "game/startup/pages/popup_manager.h"
#include "game/village/building_screens/ui_building_node.h"
#include "game/village/buildings/building_manager.h"

void UIBuilding::SetupUI() {
    SingletonPopup::SetupUI();
    // Skips OnClickPage, since there is no earlier tab whose place could be stored.
    OnFilterChanged(BuildingType::All);
}

void UIBuilding::OnClickPage(BuildingType type) {
    // Has to be read first: OnFilterChanged replaces current_ and clears the list.
    places_.at(static_cast<size_t>(current_)) = scrollRect->FirstVisible();
    OnFilterChanged(type);
}

void UIBuilding::OnFilterChanged(BuildingType filter) {
    current_ = filter;
    buildingList_ = BuildingManager::Instance->BuildingList;
    std::erase_if(buildingList_, [filter](const std::string& key) {
        return filter != BuildingType::All && BuildingManager::Entry(key)->BuildingType != filter;
    });

    const auto tab = static_cast<size_t>(filter);
    buildPage.at(tab)->Select();
    scrollRect->Clear();
    scrollRect->Fill(static_cast<int>(buildingList_.size()), buildingNode, Bind(this, &UIBuilding::ProvideData),
                     places_[tab]);
}

void UIBuilding::ProvideData(Object& cell, int index) { cell.Get<UIBuildingNode>()->SetData(buildingList_.at(index)); }

void UIBuilding::SetTutorialControl(bool state) {
    scrollRect->SetEnabled(state);
    backBtn->SetEnabled(state);
    topBar->SetControlState(state);
    for (const Ref<ui::TabWidget>& tab : buildPage) tab->SetEnabled(state);
    for (const Ref<Object>& cell : scrollRect->content->object.Children()) {
        cell->Get<UIBuildingNode>()->button->SetEnabled(state || cell == scrollRect->CellOf(0));
    }
}

void UIBuilding::ShowSetWellTutorial(const std::string& desc) {
    SetTutorialControl(false);
    PopupManager::ShowPopup<UITutorial>({}, {}, /*overlay=*/true).Initialized(desc, *scrollRect->CellOf(0));
}

void UIBuilding::Hide() {
    // Lifts the tutorial's lock, which would otherwise still hold when the catalogue is opened
    // again.
    SetTutorialControl(true);
    SingletonPopup::Hide();
}
