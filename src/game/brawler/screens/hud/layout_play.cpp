/*
 * Drives the HUD of a match: the start countdown, the progress bar with its label, the rune
 * timers, the kill banners, and the attack and pause buttons. ResetUI prepares a match, then
 * setTotalBot or setTimePlayBonus stores the whole against which later progress is measured. One
 * bar and one label serve both kinds of match, so a match should use only the pair of calls that
 * belongs to it. Most widgets are optional and skipped when null.
 */
#include "game/brawler/screens/hud/layout_play.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/hud/leaderboard_brawlix.h"
#include "game/brawler/screens/hud/text_kill.h"
#include "game/brawler/screens/popups/match_calls.h"
#include "game/brawler/screens/popups/match_popups.h"
#include "game/startup/pages/popup_manager.h"

namespace brawlix {
namespace {

constexpr float kBarSeconds = 0.5f;

void Show(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void LayoutPlay::ResetUI(bool isBonusGame) {
    if (textKill) textKill->hideText();
    if (textItem) textItem->hideText();
    // A bonus match starts with a full bar that drains with the time; otherwise the bar fills as
    // bots fall.
    if (progressPlayer) progressPlayer->SetValue(isBonusGame ? 1 : 0);
    const int level = PrefsBrawlix::LevelGame();
    if (textCurrLv) textCurrLv->SetText(std::to_string(level));
    if (textNextLv) textNextLv->SetText(std::to_string(level + 1));
    Show(bgItemSpeed, false);
    Show(bgItemShield, false);
    Show(bgTxtCurrLv, !isBonusGame);
    Show(bgTxtNextLv, !isBonusGame);
    hidePanelTut();
}

void LayoutPlay::showPanelTut() { Show(panelTut, true); }
void LayoutPlay::hidePanelTut() { Show(panelTut, false); }

void LayoutPlay::setStartGame(int second, bool showRankBoard) {
    if (LeaderboarGame) LeaderboarGame->object.SetActive(showRankBoard);
    // With 0 seconds only the leaderboard is switched. The text is tested here because CountDown
    // uses it unchecked.
    if (second > 0 && txtStartIn) Start(CountDown(second));
}

Routine LayoutPlay::CountDown(int seconds) {
    txtStartIn->object.SetActive(true);
    // From 3 it shows 3, 2 and 1 for a second each, then hides the text.
    for (int left = seconds; left >= 1; --left) {
        txtStartIn->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    txtStartIn->object.SetActive(false);
}

void LayoutPlay::setTotalBot(int total) {
    if (total <= 0) return;
    totalPlayers = total;
    ShowPlayersLeft(total);
}

void LayoutPlay::updateProgress(int currTotalBot) {
    if (totalPlayers > 0 && progressPlayer) {
        // With 4 of 10 left the bar moves to 0.6. Without the cast the integer division would give
        // 0 and the bar would jump to full.
        const float share = 1 - static_cast<float>(currTotalBot) / totalPlayers;
        ui::BarWidget& bar = *progressPlayer;
        TweenProperty(bar, &ui::BarWidget::Value, &ui::BarWidget::SetValue, share, kBarSeconds);
    }
    ShowPlayersLeft(currTotalBot);
}

void LayoutPlay::ShowPlayersLeft(int count) {
    if (textPlayerLeft) textPlayerLeft->SetText(fmt::format("{} {}", count, keyPlayerLeft));
}

void LayoutPlay::setTimePlayBonus(int second) {
    if (second <= 0) return;
    timePlayBonus = second;
    ShowTime(second);
}

void LayoutPlay::updateProgressBonus(float leftTime) {
    if (timePlayBonus <= 0) return;
    if (progressPlayer) progressPlayer->SetValue(leftTime / timePlayBonus);
    // Fractions are cut off, so 59.9 seconds left show as 00:59.
    ShowTime(static_cast<int>(leftTime));
}

void LayoutPlay::ShowTime(int seconds) {
    if (textPlayerLeft) textPlayerLeft->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void LayoutPlay::ShowTextKill(TYPE_KILL type) {
    if (textKill) textKill->show(type);
}

void LayoutPlay::ShowUseItem(bool isSpeed, bool isShowProgress) {
    if (textItem) textItem->showTextItem(isSpeed);
    if (!isShowProgress) return;
    // Filled before it is shown, so that the bar does not appear with the level its last rune
    // left.
    FillRuneBar(isSpeed, 1);
    Show(isSpeed ? bgItemSpeed : bgItemShield, true);
}

// Only a rune's pick-up shows its timer: the bonus match's speed has none to show.
void LayoutPlay::UpdateProgressItem(bool isSpeed, float value) {
    FillRuneBar(isSpeed, value);
    if (value <= 0) Show(isSpeed ? bgItemSpeed : bgItemShield, false);
}

void LayoutPlay::FillRuneBar(bool isSpeed, float share) {
    const Ref<ui::BarWidget>& bar = isSpeed ? progressItemSpeed : progressItemShield;
    // The time left may run slightly below zero on the last update, and the bar then rests at
    // empty.
    if (bar) bar->SetValue(std::max(share, 0.0f));
}

void LayoutPlay::turnBtnAtk(bool on) { Show(btnAttack, on); }

void LayoutPlay::onTouchBtnAttack() {
    // Touches outside of play are dropped, as the button may still be on screen then.
    if (GameBase::IsPlaying() && GameplayCtrl::Instance) GameplayCtrl::Instance->handleTouchAttack();
}

void LayoutPlay::onClickBtnPause() {
    match::Click();
    OpenPause();
}

void LayoutPlay::AtPause(bool paused) {
    // Leaving the game opens the popup only during play and while this HUD is active.
    if (paused && object.IsActive() && GameBase::IsPlaying()) OpenPause();
}

void LayoutPlay::OpenPause() {
    match::Pause();
    PopupManager::ShowPopup<PopupPause>();
}

}  // namespace brawlix
