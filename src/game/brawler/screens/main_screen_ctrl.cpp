#include "game/brawler/screens/main_screen_ctrl.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/hud/leaderboard_brawlix.h"
#include "game/brawler/screens/menu.h"
#include "game/brawler/screens/popups/match_popups.h"

namespace brawlix {
namespace {

constexpr float kAudioAdSeconds = 10;

void Show(const auto& screen, bool shown) {
    if (screen) screen->object.SetActive(shown);
}

}  // namespace

LayoutPlay* MainScreenCtrl::Hud() {
    const Ref<MainScreenCtrl> screens = Instance();
    return screens && screens->LayoutPlay ? &*screens->LayoutPlay : nullptr;
}

void MainScreenCtrl::AtStart() {
    Every("AudioAd", kAudioAdSeconds, kAudioAdSeconds, Bind(this, &MainScreenCtrl::OnShowAdAudio));
}

void MainScreenCtrl::ShowScreenMain() {
    Show(TopBar, true);
    Show(LayoutMain, true);
    Show(PopupSelectJob, false);
    Show(LayoutPlay, false);
    if (LayoutPlay) Show(LayoutPlay->LeaderboarGame, false);
}

void MainScreenCtrl::ShowScreenPlay() {
    Show(TopBar, true);
    Show(LayoutPlay, true);
    Show(PopupSelectJob, false);
    Show(LayoutMain, false);
}

void MainScreenCtrl::ShowPopupSelectJob(const WeaponItem& weapon) {
    Show(TopBar, false);
    Show(LayoutMain, false);
    Show(LayoutPlay, false);
    if (PopupSelectJob) PopupSelectJob->Show(weapon);
}

void MainScreenCtrl::ShowPopupGiftEndgame(bool isShowGift) {
    if (!PopupGiftEndgame) return;
    PopupGiftEndgame->previousPopupShowGift = isShowGift;
    PopupGiftEndgame->object.SetActive(true);
}

void MainScreenCtrl::UpdateUI() {
    if (TopBar) TopBar->UpdateUI();
}

void MainScreenCtrl::OnShowAdAudio() { AdAudioHelper::show(object.GetInParents<ui::Canvas>(), adAudio); }

}  // namespace brawlix
