// Shows the coins that an offer, a purchase or a video brought, counting up, and offers to double them once by video.
#pragma once

#include <any>

#include "engine/tween/tween.h"
#include "game/runner_platform/overlay/behaviour_popup.h"

class Animator;

namespace runner {

class BitmapDigitDisplay;
class GameViewScript;
class Reward3DController;
class ScoreCardScript;

class RewardPopup : public BehaviourPopup {
public:
    static constexpr float kCountSeconds = 0.5f;

    // Set by the template. Its clips call OnPopupDisplayed, HideBGUI, ShowBGUI and OnClosedFinished.
    Ref<Animator> AnimController;
    Ref<GameViewScript> GameViewController;
    Ref<ScoreCardScript> ScoreCardController;
    Ref<BitmapDigitDisplay> NumberText, NumberX2Text;
    Ref<Object> DoubleButton;
    Ref<Reward3DController> Reward3D;  // the reward's model, which comes in again with each amount

    RewardPopup();

    int Amount() const { return amount_; }

    void Init(int amount);
    void OKButtonclicked();
    void DoubleButtonclicked();
    void OnRewardedVideoClosed(bool adDisplayed, bool rewardValidated);
    void Close() { OKButtonclicked(); }
    void OnAlertPopupClosed(const std::any& /*param*/) { Close(); }
    // This build asks for no notifications after a reward.
    void CheckForRequestNotifs() {}
    void OnPopupDisplayed() { IsClosable = true; }
    void OnClosedFinished();
    void HideBGUI() { ShowBackground(false); }
    void ShowBGUI() { ShowBackground(true); }
    void HandleAndroidBackButton() override { OKButtonclicked(); }

private:
    void ShowCount(float value);
    void ShowBackground(bool shown);

    int amount_ = 0;
    bool inGameView_ = false, inScoreCard_ = false;
    bool videoAsked_ = false, doubled_ = false;
    Tween countTween_;
};

// Plays the entry of a reward's model again.
class Reward3DController : public Component {
public:
    Ref<Animator> AnimController;  // set by the template

    void Replay();
};

}  // namespace runner
