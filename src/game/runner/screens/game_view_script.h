// The screen around a run. Enabling it starts one; it then pauses it, offers a continue when the hero dies, and hands
// the closed run to the GameManager.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class AudioSource;

namespace runner {

class ContinuePopup;
class GamePlayScript;
class TransitionToResumeController;
class TutorialHandler;

class GameViewScript : public Component {
public:
    // Set by the template.
    Ref<GamePlayScript> GamePlay;
    Ref<Object> ScoreDisplayer, pauseButton, pausePopup;
    Ref<TransitionToResumeController> transitionToResumeControl;
    Ref<ContinuePopup> Continuepopup;
    Ref<AudioSource> ResumeSound;
    Ref<TutorialHandler> TutorialHandler_;
    bool DisableUI = false;  // keeps the score and the pause button hidden

    GameViewScript();

    void RequestBannerDisplay() { SetUpBanner(); }
    void OnGameViewFinishedTransition();
    void OnGameExit() { SetAnimationTrigger("EndGame"); }
    void SetAnimationTrigger(std::string_view trigger);

    // ---- Pausing
    void Pause();
    void AllowPausePopupClose();
    void AnimTransitionToResume(bool continueFromPause);
    void ResumeGame();
    void Unpause() { ShowPauseButton(); }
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

private:
    void AtEnable() override { StartAGame(); }
    void AtStart() override { SetUpBanner(); }
    void EachFrame() override;
    void AtPause(bool paused) override;
    void StartAGame();
    void SetUpBanner();
    void SetPauseButtonShown(bool shown);

    bool waitingAContinueResume_ = false;  // the next resume revives the hero
    bool continueIsAvailable_ = true;
    bool backButtonCanPause_ = false;
};

}  // namespace runner
