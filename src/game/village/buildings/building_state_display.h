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

    int cost_ = 0;
    bool activeRecursively_ = false;
};
