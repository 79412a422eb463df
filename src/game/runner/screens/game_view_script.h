// The screen around a run. Enabling it starts one; it then pauses it, offers a continue when the hero dies, and hands
// the closed run to the GameManager.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Animator;
class AudioSource;

namespace runner {

class BitmapDigitDisplay;
class ContinuePopup;
class GamePlayScript;
class TransitionToResumeController;
class TutorialHandler;

class GameViewScript : public Component {
public:
    // Set by the template. Its clips call AllowPausePopupClose once the pause popup has come in.
    Ref<Animator> AnimController;
    Ref<GamePlayScript> GamePlay;
    Ref<BitmapDigitDisplay> ScoreDisplayer;
    Ref<Object> pauseButton, pausePopup;
    Ref<TransitionToResumeController> transitionToResumeControl;
    Ref<ContinuePopup> Continuepopup;
    Ref<AudioSource> ResumeSound;
    Ref<TutorialHandler> TutorialHandler_;
    bool DisableUI = false;  // keeps the score and the pause button hidden

    GameViewScript();

    void RequestBannerDisplay() { SetUpBanner(); }
    // The screen is in place.
    void OnGameViewFinishedTransition();
    void OnGameExit();
    void SetAnimationTrigger(std::string_view trigger);
    void UpdateScores();

    bool OnPause() const { return onPause_; }
    bool GameStarted() const { return gameStarted_; }

    // ---- Pausing
    void Pause();
    void AllowPausePopupClose();
    void AnimTransitionToResume(bool continueFromPause);
    void ResumeGame();
    void Unpause();
    void ShowPauseButton() { SetPauseButtonShown(true); }
    void HidePauseButton() { SetPauseButtonShown(false); }

    // ---- The end of a run
    void PromptContinue();
    void PromptCancelContinue();
    void PrepareEndGame(bool promptContinue);
    void EndGame();
    void HideUIForRewardPopup();
    void ShowUIAfterRewardPopup();

    // ---- The tutorial
    void ShowTutoStep(int step);
    void HideTutoHand();
    void TutoMatrixHandDisplay(bool display);
    void ResumeTutorial();
    void CompleteTutorial();

    // The screen's texts translate themselves and its buttons answer throughout, so these are left with nothing to do.
    void LocaliseTexts() {}
    void DisableInteractions() {}
    void EnableInteractions() {}

private:
    void AtEnable() override { StartAGame(); }
    void AtStart() override { SetUpBanner(); }
    void EachFrame() override;
    void AtPause(bool paused) override;
    void StartAGame();
    void SetUpBanner();
    void SetPauseButtonShown(bool shown);

    bool onPause_ = false;
    bool waitingAContinueResume_ = false;  // the next resume revives the hero
    bool continueIsAvailable_ = true;
    bool backButtonCanPause_ = false;
    bool gameStarted_ = false;
    bool handlingGameEnd_ = false;
};

}  // namespace runner
