/*
 * Carries a match through its endings, pauses and restarts by switching the two popups and the
 * controls and passing the rest to GameplayCtrl. GameLose and GameWin open the ending, at once or
 * after a delay, and OnRevival, TimeoutRevive or Restart leads out of it. The match state itself
 * is kept in GameBase, which Restart reads to tell whether a new match is already waiting.
 */
#include "game/brawler/match/game_mnger.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/main_screen_ctrl.h"
#include "game/brawler/sound_manager.h"
#include "game/services/fir_helper.h"

namespace brawlix {
namespace {

constexpr const char* kOpenWin = "OpenWin";

void ShowControls(bool shown) {
    if (LayoutPlay* hud = MainScreenCtrl::Hud()) hud->turnBtnAtk(shown);
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->turnJoystick(shown);
}

}  // namespace

void GameMnger::AtCreation() { ClaimInstance(*this); }

void GameMnger::GameLose() {
    FIRhelper::logEvent(fmt::format("lose_level{}", PrefsBrawlix::LevelGame()));
    if (BrawlixSoundManager::Instance) BrawlixSoundManager::Instance->stopSoundBG();
    PlayEffect(&BrawlixSoundManager::effLose);
    if (popupLose) popupLose->SetActive(true);
    ShowControls(false);
}

void GameMnger::GameWin(float timeDelay) {
    FIRhelper::logEvent(fmt::format("win_level{}", PrefsBrawlix::LevelGame()));
    // Zero or less opens the popup within this call; onGameWin passes 1 and so goes through the
    // delayed call named kOpenWin.
    if (timeDelay <= 0) return DelayOpenPopupWin();
    After(kOpenWin, timeDelay, Bind(this, &GameMnger::DelayOpenPopupWin));
}

void GameMnger::DelayOpenPopupWin() {
    if (popupWin) popupWin->SetActive(true);
    if (LayoutPlay* hud = MainScreenCtrl::Hud()) hud->object.SetActive(false);
}

void GameMnger::Restart() {
    // initMap leaves the state at GS_INITGAME until StartGame sets GS_PLAYING, so a second call in
    // between ends here.
    if (GameBase::Instance && GameBase::Instance->getStateGame() == GS_INITGAME) return;
    StartNewMatch();
}

void GameMnger::StartNewMatch() {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->restartNewGame();
    ShowControls(true);
}

void GameMnger::ClosePopups() {
    // A win popup still waiting out its delay would otherwise open over the next match.
    CancelCalls(kOpenWin);
    for (const Ref<Object>& popup : {popupLose, popupWin}) {
        if (popup) popup->SetActive(false);
    }
}

void GameMnger::PauseGame() {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->OnStartPause();
}

void GameMnger::ResumeGame() {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->OnEndPause();
}

void GameMnger::TimeoutRevive() {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->handleTimeOutRevive();
}

void GameMnger::OnRevival() {
    PlayMusic(&BrawlixSoundManager::musicBgPlay);
    if (popupLose) popupLose->SetActive(false);
    // Undoes the ShowControls(false) of GameLose.
    ShowControls(true);
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->handleSecondChance();
}

}  // namespace brawlix
