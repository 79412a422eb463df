// The HUD's panel for the construction site that the player is near: its progress, and buttons that finish or remove
// it. The banner gives way while it shows.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/village/buildings/building_instance.h"

class BuildingStateDisplay : public Component {
public:
    // Compared with the squared distance.
    static constexpr float maxDist = 130;
    // Its place under the banner, in the middle, and the one above the hotbar that it takes while it would hide the
    // cell to build next: in the third person the camera does not turn to it, and a roof cell may lie right under the
    // panel, where a tap meant for the cell would finish the site for gold.
    static constexpr float kFromTop = 8, kFromBottom = 120;
    // How long it stays aside before it may go back, so that it cannot flicker between the two places. It makes way
    // for the cell at once.
    static constexpr double kHold = 1;

    // Set by the template.
    Ref<ui::BarWidget> progressBar;  // reads "built / all"
    Ref<ui::Text> finishCost;

    // When set, it is shown in place of the nearest site.
    BuildingPtr buildingInstance;

    // Adds a hidden panel at the top of the HUD, in the middle.
    static BuildingStateDisplay& AddTo(Object& hud);

    // Shows or hides the panel, and redraws it. The HUD calls this every frame.
    void UpdateHelper();
    bool activeRecursively() const { return activeRecursively_; }
    // Whether it has made way for the next cell.
    bool IsAside() const { return isAside_; }

    void OnClickFastBuild();
    void OnClickRemove();
    static void RemoveBuilding();

    // Whether a player in that cell, at that position and with that Player::getDirectionView gets the panel. The
    // further off the site is, the more directly they must face it.
    static bool IsInView(const BuildingInstance& site, Vector3i cell, Vec3 position, Vec3 view);

private:
    void AtEnable() override;
    void AtDisable() override;
    BuildingPtr SiteToShow() const;
    void KeepOffTheNextCell();
    void Place(bool isAside);

    int cost_ = 0;
    bool activeRecursively_ = false;
    bool isAside_ = false;
    double movedAt_ = -kHold;
};
