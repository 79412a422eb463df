/*
 * Forwards what a run asks for or reports to the rest of the game. Score, coins, missions and the
 * tutorial's mode go through GameManager, saved choices come from the progress in
 * ZentavoSaveManager, and achievement signals go to ZentavoPlatform. Calls meant for the screen go
 * through View() and do nothing when there is no view. The class keeps no state of its own, so its
 * answers are read afresh from those owners.
 */
#include "game/runner/session/session_run_host.h"

#include "game/runner/screens/game_view_script.h"
#include "game/runner/session/game_manager.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/zentavo_platform.h"

namespace runner {

namespace {

// Dereferences the instance without a check, so the calls built on it need a living GameManager.
// View() below is the one that copes with its absence.
GameManager& Session() { return *GameManager::Instance; }

GameViewScript* View() { return GameManager::Instance ? GameManager::Instance->GameView.Get() : nullptr; }

}  // namespace

bool SessionRunHost::OpensWithTutorial() {
    // Forcing comes before the read below, so the answer already reflects whatever it changes in
    // the mode.
    if (!GameManager::IsTutorialPlayed()) Session().ForceTutorialMode();
    return Session().runningTutorialMode;
}

std::string SessionRunHost::SelectedCharacter() const { return ZentavoSaveManager::Progress().SelectedCharacter; }

int SessionRunHost::CoinsSegmentRate() const { return Config().CoinsSegmentRate; }

float SessionRunHost::ScreenFactor() const { return GameManager::GetAaspect(); }

// The cast to int drops any fraction that the stored value holds.
int SessionRunHost::Score() const { return static_cast<int>(Session().CurrentGameScore.Value()); }

void SessionRunHost::SetScore(int score) { Session().CurrentGameScore = score; }

void SessionRunHost::AddCoin() { Session().AddCurrency(1, false); }

std::vector<int> SessionRunHost::UnlockedBGs() const { return ZentavoSaveManager::Progress().UnlockedBGs; }

void SessionRunHost::AddBG(int background) { ZentavoSaveManager::Progress().AddBG(background); }

void SessionRunHost::UpdateMission(std::string_view id, int count, std::string_view context) {
    GameManager::UpdateMission(id, count, false, context);
}

void SessionRunHost::ReportAchievementSignal(std::string_view counter, int value, bool absolute) {
    ZentavoPlatform::ReportAchievementSignal(std::string(counter), value, absolute, false);
}

void SessionRunHost::UpdateScores() {
    if (GameViewScript* view = View()) view->UpdateScores();
}

void SessionRunHost::EndGame() {
    if (GameViewScript* view = View()) view->EndGame();
}

void SessionRunHost::PromptContinue() {
    if (GameViewScript* view = View()) view->PromptContinue();
}

void SessionRunHost::ShowTutoStep(int step) {
    if (GameViewScript* view = View()) view->ShowTutoStep(step);
}

void SessionRunHost::HideTutoHand() {
    if (GameViewScript* view = View()) view->HideTutoHand();
}

void SessionRunHost::TutoMatrixHandDisplay(bool shown) {
    if (GameViewScript* view = View()) view->TutoMatrixHandDisplay(shown);
}

void SessionRunHost::ResumeTutorial() {
    if (GameViewScript* view = View()) view->ResumeTutorial();
}

void SessionRunHost::CompleteTutorial() {
    if (GameViewScript* view = View()) view->CompleteTutorial();
}

}  // namespace runner
