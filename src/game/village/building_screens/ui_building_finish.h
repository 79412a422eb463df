// Celebrates a finished building with a camera that circles it. Closing it pays the gains; an ad doubles the gold and
// the gems instead. A game closed while it shows pays them too, since it is not shown again, and one that ended without
// closing pays them at the next start of the world.
#pragma once

#include "game/ads/ad_state.h"
#include "game/startup/pages/base_popup.h"
#include "game/village/buildings/building_instance.h"

class BuildingDisplayer;
class Camera;
struct BuildingInfo;

class UIBuildingFinish : public SingletonPopup<UIBuildingFinish> {
public:
    // For so many seconds it cannot be closed, lest the taps that built the last blocks do that.
    static constexpr float timeThreshold = 1;

    // Set by the template.
    Ref<BuildingDisplayer> displayer;
    Ref<Camera> finishCamera;
    Ref<ui::ButtonWidget> x2btn;
    Ref<ui::Text> buildingName;
    Ref<ui::Text> earnCoin, earnGem, earnXp;  // each shares a parent with its icon
    // The orbit. Its height and radius are multiples of the building's half width, and its speed is in radians.
    float height = 0;
    float dist = 0;
    float speed = 0;

    void SetUpData(BuildingPtr building);
    void OnclickX2();
    void OnCloseClick() override;
    void Hide() override;

private:
    void OnShowFinish() override;
    void EachFrame() override;
    void OnDisplayerFinishLoading(const BuildingInfo& info);
    void PlaceCamera();
    void OnAdState(AD_State state);
    void GrantAndHide(int factor);
    void Grant(int factor);
    void AtQuit() override;

    BuildingPtr buildingInstance_;
    double showTime_ = -1;
    float rotation_ = 0;
    bool isShowFull_ = true;  // closing may be followed by an interstitial
    bool isOwed_ = false;     // the gains of the building shown
};
