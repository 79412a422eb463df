// Celebrates a new level: its gains, which have already been granted, and the buildings that it unlocks. An ad grants
// the gains once more. Closing it may ask for a rating, or invite the player to fill in their profile.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/startup/pages/base_popup.h"

class BuildingIcon;
struct BuildingInfo;

class UIBuildQuickView : public Component {
public:
    // Set by the template.
    Ref<BuildingIcon> buildIcon;
    Ref<ui::Text> caption;

    void Initialized(const BuildingInfo& building);
};

class UILevelUp : public SingletonPopup<UILevelUp> {
public:
    // Set by the template.
    Ref<ui::Text> levelText, coin, gem;
    Ref<Object> unlocks;  // holds the scroll view and its heading
    Ref<ui::ScrollView> scrollRect;
    Template quickView;

    std::vector<Ref<UIBuildQuickView>> allQuickView;

    void Initialized();
    void OnClickClaimX2();
    void Hide() override;

    static void CheckShowProfile();
    static void ShowProfile();

private:
    void ShowUnlockedBuildings(int level);
};
