// The popups of the in-run view: pause, continue, and the countdown that leads back into the run.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "game/runner_platform/event_callback.h"
#include "game/runner_platform/overlay/behaviour_popup.h"

class Animator;

namespace runner {

class BitmapDigitDisplay;

class PausePopup : public BehaviourPopup {
public:
    // Set by the template.
    Ref<ui::Text> Tile;
    Ref<ui::ButtonWidget> ResumeButton, StopButton;

    void StopGame();
    // Behind an interstitial, when one is due.
    void ResumeGame();
    void HandleAndroidBackButton() override { ResumeGame(); }

private:
    void AtEnable() override;
    void FinishResume();

    bool resuming_ = false;  // an interstitial is on its way, and the game resumes after it
};

class ContinuePopup : public BehaviourPopup {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> ContinueWCoins, ContinueWAd;
    Ref<BitmapDigitDisplay> coinsCost;

    void Init(bool canCoinBuy, bool canWatchAdd);
    void ContinueWithCoins();
    void ContinueWithAd();
    void AdFinishedCallback(bool adDisplayed, bool rewardValidated);
    void CancelContinue();
    void OnMessageClosed(const std::any&) { CancelContinue(); }
    void HandleAndroidBackButton() override { CancelContinue(); }

private:
    void AtEnable() override;
    void AtDisable() override;
    void Hide();
    // The coin button shakes its head: there are too few coins.
    void RefuseCoins();

    Tween refusal_;
};

// Tells the player that the video did not play to its end. No flow of the runner opens it.
class ContinueCancelledPopup : public BehaviourPopup {
public:
    using CloseCallback = std::function<void(ContinueCancelledPopup& sender, const std::any& data)>;

    Ref<ui::Text> Message, Button_Text;

    void Show(CloseCallback callback);
    void ClosePopup();
    void HandleAndroidBackButton() override { ClosePopup(); }

private:
    CloseCallback closeCallback_;
};

// Its clip counts down to the run and then calls EndOfCountDown.
class TransitionToResumeController : public Component {
public:
    Ref<Animator> AnimController;  // set by the template

    TransitionToResumeController();

    void StartCountDown();
    void EndOfCountDown();
};

}  // namespace runner
