// The catalogue from which the player chooses what to build next: tabs by type, a list, and a detail panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/kits/recycling_list.h"
#include "game/startup/pages/base_popup.h"
#include "game/world/blueprints/building_info.h"

class BuildingDetail;
class UITopBar;

class UIBuilding : public SingletonPopup<UIBuilding> {
public:
    static constexpr size_t kTabs = static_cast<size_t>(BuildingType::Guide) + 1;

    // Set by the template.
    Ref<UITopBar> topBar;
    Template buildingNode;
    Ref<ui::RecyclingList> scrollRect;
    std::array<Ref<ui::TabWidget>, kTabs> buildPage;  // by BuildingType
    Ref<BuildingDetail> detail;

    BuildingType Current() const { return current_; }
    // Each tab opens where it was left.
    void OnClickPage(BuildingType type);

    // With false, only the first cell and the detail panel answer.
    void SetTutorialControl(bool state);
    void ShowSetWellTutorial(const std::string& desc);
    void Hide() override;

private:
    void SetupUI() override;
    void OnFilterChanged(BuildingType filter);
    void ProvideData(Object& cell, int index);

    BuildingType current_ = BuildingType::All;
    std::vector<std::string> buildingList_;
    std::array<ui::RecyclingList::Place, kTabs> places_{};
};
