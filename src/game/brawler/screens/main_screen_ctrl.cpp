/*
 * Switches the brawler's screens by activating some objects and deactivating others, and gives the
 * back key to the first panel found showing. The screens are references that may be empty, so each
 * switch checks before it acts. The job popup hides the top bar, and ShowScreenMain and
 * ShowScreenPlay bring it back.
 */
#include "game/brawler/screens/main_screen_ctrl.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"
#include "game/brawler/match/game_mnger.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/hud/leaderboard_brawlix.h"
#include "game/brawler/screens/menu.h"
#include "game/brawler/screens/popups/match_popups.h"
#include "game/brawler/screens/shop/popup_shop.h"
#include "game/startup/pages/screen_manager.h"

namespace brawlix {
namespace {

constexpr float kAudioAdSeconds = 10;

void Show(const auto& screen, bool shown) {
    if (screen) screen->object.SetActive(shown);
}

bool Shows(const auto& panel) { return panel && panel->object.IsActive(); }

// The end-of-match popup that shows, with its close: the win popup's is the button that takes the plain reward.
Ref<ui::ButtonWidget> EndOfMatchClose() {
    const Ref<GameMnger> game = GameMnger::Instance;
    if (!game) return nullptr;
    // The popup's object is held by the match flow, so the script with the button has to be looked
    // up on it.
    if (game->popupWin && game->popupWin->IsActive()) {
        if (const Ref<PopupWin> win = game->popupWin->Get<PopupWin>()) return win->btnGetCoin;
    }
    if (game->popupLose && game->popupLose->IsActive()) {
        if (const Ref<PopupLose> lose = game->popupLose->Get<PopupLose>()) return lose->btnClose;
    }
    return nullptr;
}

}  // namespace

LayoutPlay* MainScreenCtrl::Hud() {
    const Ref<MainScreenCtrl> screens = Instance();
    return screens && screens->LayoutPlay ? &*screens->LayoutPlay : nullptr;
}

void MainScreenCtrl::AtStart() {
    ScreenManager::SetBackKeyTaker(*this, [this] { return TakeBackKey(); });
    Every("AudioAd", kAudioAdSeconds, kAudioAdSeconds, Bind(this, &MainScreenCtrl::OnShowAdAudio));
}

bool MainScreenCtrl::TakeBackKey() {
    // The order is the priority: the shop, the gift, the end-of-match popups, then the HUD.
    // Testing the HUD first would press pause while a popup covers it.
    if (Shows(PopupShop::Instance)) {
        PressCloseButton(PopupShop::Instance->btnBack);
    } else if (Shows(PopupGiftEndgame)) {
        // The second button is tried only when pressing the first returns false.
        PressCloseButton(PopupGiftEndgame->btnClose1) || PressCloseButton(PopupGiftEndgame->btnClose2);
    } else if (const Ref<ui::ButtonWidget> close = EndOfMatchClose()) {
        PressCloseButton(close);
    } else if (Shows(LayoutPlay)) {
        PressCloseButton(LayoutPlay->btnPause);
    }
    return true;  // nothing behind the brawler's own screens answers the key
}

void MainScreenCtrl::ShowScreenMain() {
    Show(TopBar, true);
    Show(LayoutMain, true);
    Show(PopupSelectJob, false);
    Show(LayoutPlay, false);
    // The leaderboard is reached through the HUD, so the HUD's own reference is checked before
    // Show can check the leaderboard's.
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
    // Set before activation and kept apart from the popup's own isShowGift, which its AtEnable
    // clears. The popup reads it on closing to decide about the interstitial.
    PopupGiftEndgame->previousPopupShowGift = isShowGift;
    PopupGiftEndgame->object.SetActive(true);
}

void MainScreenCtrl::UpdateUI() {
    if (TopBar) TopBar->UpdateUI();
}

void MainScreenCtrl::OnShowAdAudio() { AdAudioHelper::show(object.GetInParents<ui::Canvas>(), adAudio); }

}  // namespace brawlix
