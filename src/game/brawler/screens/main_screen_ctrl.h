// Switches between the brawler's menu, its job popup and its HUD, and offers an audio ad now and then.
#pragma once

#include "engine/ui/fwd.h"
#include "game/startup/util/singletons.h"

namespace brawlix {

class LayoutMain;
class LayoutPlay;
class PopupProgressGift;
class PopupSelectJob;
class TopBar;
class WeaponItem;

class MainScreenCtrl : public SingletonScript<MainScreenCtrl> {
public:
    // The play screen's HUD, or null while the brawler's screens are not there.
    static brawlix::LayoutPlay* Hud();

    // Set by the template.
    Ref<brawlix::TopBar> TopBar;
    Ref<brawlix::LayoutMain> LayoutMain;
    Ref<brawlix::LayoutPlay> LayoutPlay;
    Ref<brawlix::PopupSelectJob> PopupSelectJob;
    Ref<PopupProgressGift> PopupGiftEndgame;
    Ref<ui::Element> adAudio;  // where an audio ad may appear

    void ShowScreenMain();
    void ShowScreenPlay();
    void ShowPopupSelectJob(const WeaponItem& weapon);
    // `isShowGift`: the win popup's ad was watched, which spares the player an interstitial.
    void ShowPopupGiftEndgame(bool isShowGift);
    // Refreshes the gold.
    void UpdateUI();
    void OnShowAdAudio();

private:
    void AtStart() override;
    // Escape presses the close or back button of the brawler's topmost panel, or the match's pause button. The menu's
    // way home is left to the player's own tap.
    bool TakeBackKey();
};

}  // namespace brawlix
