/*
 * Carries a run from its start through pauses and an offered continue to the score card, by
 * switching the view's parts and passing orders to GamePlay and the GameManager. Resuming takes
 * two steps: AnimTransitionToResume starts the count down, and ResumeGame sets the run going
 * again. waitingAContinueResume_ links the continue offer to that second step, where it decides
 * between reviving the hero and merely lifting the pause. The pause button and the Escape key are
 * allowed and barred together.
 */
#include "game/runner/screens/game_view_script.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/ads/ads_helper.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/screens/run_popups.h"
#include "game/runner/screens/tutorial_handler.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/services/fir_helper.h"

namespace runner {

namespace {

// Seconds from PrepareEndGame, when no continue is offered, to the score card.
constexpr float kEndGameDelay = 1;

}  // namespace

GameViewScript::GameViewScript() {
    // The animation clips reach this by the message's name, so the string has to match theirs.
    Listen("AllowPausePopupClose", [this](const Message&) { AllowPausePopupClose(); });
}

void GameViewScript::StartAGame() {
    if (!GamePlay) return;
    GamePlay->object.SetActive(true);
    GamePlay->StartPlay();
    if (ScoreDisplayer) ScoreDisplayer->object.SetActive(!DisableUI);
    UpdateScores();
}

void GameViewScript::SetUpBanner() {
    if (!AdsHelper::Instance) return;
    AdsHelper::Instance->isShowBNAdsMob = false;
    AdsHelper::Instance->showBanner({.placement = "bn_default",
                                     .location = AD_BANNER_POS::BOTTOM,
                                     .orien = App_Open_ad_Orien::Orien_Portraid,
                                     .flagCollapse = 0,
                                     .width = 320,
                                     .maxH = -2,
                                     .dfFlagShow = 1,
                                     .dxCenter = 0,
                                     .lvShow = -1});
}

void GameViewScript::OnGameViewFinishedTransition() {
    gameStarted_ = true;
    continueIsAvailable_ = true;
    const bool tutorial = GameManager::Instance->TutorialModeIsOn();
    if (tutorial) {
        HidePauseButton();
        // PromptContinue then ends the run at once instead of showing the popup.
        continueIsAvailable_ = false;
    } else {
        ShowPauseButton();
    }
    if (TutorialHandler_) TutorialHandler_->object.SetActive(tutorial);
    // Comes last so that it overrules the branch above, and it bars Escape as well.
    if (DisableUI) HidePauseButton();
}

void GameViewScript::OnGameExit() {
    gameStarted_ = false;
    SetAnimationTrigger("EndGame");
}

void GameViewScript::SetAnimationTrigger(std::string_view trigger) {
    if (AnimController) AnimController->SetTrigger(trigger);
}

void GameViewScript::UpdateScores() {
    if (ScoreDisplayer && GameManager::Instance)
        ScoreDisplayer->SetValue(GameManager::Instance->CurrentGameScore.Value());
}

// ---- Pausing

void GameViewScript::EachFrame() {
    if (backButtonCanPause_ && GamePlay && GamePlay->CanAutoPauseGame() && Input::KeyPressed(Key::Escape)) {
        backButtonCanPause_ = false;
        Pause();
    }
}

void GameViewScript::AtPause(bool paused) {
    Log::Info(paused ? "GameViewScript: the app is paused" : "GameViewScript: the app is back");
    // onPause_ stays true from Pause until the run resumes or ends, so leaving the app again
    // meanwhile does not restart the popup's animation.
    if (paused && GamePlay && GamePlay->CanAutoPauseGame() && !onPause_) Pause();
}

// Does not ask CanAutoPauseGame itself: EachFrame and AtPause do so first, while the pause button
// comes straight here.
void GameViewScript::Pause() {
    Log::Info("zivozu: GameVIewScript Pause");
    onPause_ = true;
    SetAnimationTrigger("AnimPausePopup");
    if (pausePopup) pausePopup->SetActive(true);
    HidePauseButton();
    if (GamePlay) GamePlay->PauseGameplay();
}

void GameViewScript::AllowPausePopupClose() {
    if (!pausePopup) return;
    if (const Ref<PausePopup> popup = pausePopup->Get<PausePopup>()) popup->IsClosable = true;
}

void GameViewScript::SetPauseButtonShown(bool shown) {
    if (pauseButton) pauseButton->SetActive(shown);
    // Follows the request even when there is no button object, so Escape keeps working on its own.
    backButtonCanPause_ = shown;
}

void GameViewScript::ResumeGame() {
    onPause_ = false;
    ShowPauseButton();
    if (!GamePlay) return;
    // Reads and clears the flag in one step, so that one continue revives the hero once and a
    // later pause resumes the ordinary way.
    if (std::exchange(waitingAContinueResume_, false)) {
        GamePlay->Resume();
    } else {
        GamePlay->ResumeGameplay();
    }
}

// Resets only the screen's own state; unlike ResumeGame, it leaves GamePlay and a pending continue
// alone.
void GameViewScript::Unpause() {
    onPause_ = false;
    ShowPauseButton();
}

void GameViewScript::AnimTransitionToResume(bool continueFromPause) {
    if (pausePopup) pausePopup->SetActive(false);
    if (ResumeSound) ResumeSound->Play();
    // After a continue the hero has to be put back on the track before the count down; after a
    // pause he is still where he was.
    if (!continueFromPause && GamePlay) GamePlay->RestorePlayerOnTrack(-1);
    if (transitionToResumeControl) transitionToResumeControl->StartCountDown();
}

// ---- The end of a run

void GameViewScript::PromptContinue() {
    HidePauseButton();
    if (!continueIsAvailable_ || !GameManager::Instance->IsContinueAvailable()) {
        GameManager::Instance->InitiateGameEnd();
        return;
    }
    // Must be set before Init, which may decline on the spot through PromptCancelContinue. Set
    // afterwards, it would mark a run that has already ended as waiting for a resume.
    waitingAContinueResume_ = true;
    // A cost of 0 makes the first argument false, and the second is false while no rewarded video
    // is available.
    Continuepopup->Init(Config().ContinueCost.Value() > 0, ZentavoPlatform::IsRewardedVideoAvailible());
    // Declining at once, without a way to continue, has ended the run already.
    if (!waitingAContinueResume_) return;
    SetAnimationTrigger("AnimContinuePopup");
    Continuepopup->object.SetActive(true);
    FIRhelper::logEvent("kestrow_show_second_chance");
}

void GameViewScript::PromptCancelContinue() {
    waitingAContinueResume_ = false;
    GameManager::Instance->InitiateGameEnd();
}

void GameViewScript::PrepareEndGame(bool promptContinue) {
    HidePauseButton();
    handlingGameEnd_ = true;
    if (promptContinue) {
        PromptContinue();
        return;
    }
    CallbackInvoker::Instance->InvokeCallback(Bind(this, [this](const std::any&) { EndGame(); }), {}, kEndGameDelay);
}

void GameViewScript::EndGame() {
    // Drops a continue that is still pending, so that neither ResumeGame nor
    // ShowUIAfterRewardPopup acts on it after the run has ended.
    waitingAContinueResume_ = false;
    HidePauseButton();
    AnalyticsManager::TrackDesign("FinishGame");
    GameManager::Instance->ShowScoreCard(false);
    onPause_ = false;
}

void GameViewScript::HideUIForRewardPopup() {
    if (Continuepopup) Continuepopup->object.SetActive(false);
}

void GameViewScript::ShowUIAfterRewardPopup() {
    // A continue that was declined or already used has cleared the flag, and its popup stays
    // hidden.
    if (Continuepopup && waitingAContinueResume_) Continuepopup->object.SetActive(true);
}

// ---- The tutorial

void GameViewScript::ShowTutoStep(int step) {
    if (TutorialHandler_) TutorialHandler_->DisplayTutorialStep(step);
}

void GameViewScript::HideTutoHand() {
    if (TutorialHandler_) TutorialHandler_->HideTutorialHandOfStopSteps();
}

void GameViewScript::TutoMatrixHandDisplay(bool display) {
    if (TutorialHandler_) TutorialHandler_->TutoMatrixHandDisplay(display);
}

void GameViewScript::ResumeTutorial() {
    if (TutorialHandler_) TutorialHandler_->ResumeTutorial();
}

// continueIsAvailable_ is not touched, so a run that began as the tutorial offers no continue even
// once the lessons are over.
void GameViewScript::CompleteTutorial() {
    GameManager::Instance->EndTutorial();
    ShowPauseButton();
    if (TutorialHandler_) TutorialHandler_->EndTutorial();
}

}  // namespace runner
