/*
 * Runs the reward popup from the count of its coins to its close, with one chance to double them
 * by video. Init shows the popup and starts the clip, the model and the count; the clips then
 * report back by event when the popup may be closed, when the screen behind it should hide or
 * return, and when the closing has ended. A validated video pays the amount again and marks the
 * popup as doubled, which takes the offer away until it has closed.
 */
#include "game/runner/screens/reward_popup.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/zentavo_platform.h"

namespace runner {

RewardPopup::RewardPopup() {
    Listen("OnPopupDisplayed", [this](const Message&) { OnPopupDisplayed(); });
    Listen("HideBGUI", [this](const Message&) { HideBGUI(); });
    Listen("ShowBGUI", [this](const Message&) { ShowBGUI(); });
    Listen("OnClosedFinished", [this](const Message&) { OnClosedFinished(); });
}

void RewardPopup::Init(int amount) {
    if (DoubleButton) DoubleButton->SetActive(!doubled_);
    // The screen behind is noted once, as the popup opens. Hiding it may change whether it is
    // active, and ShowBackground must later bring back the same one.
    inGameView_ = GameViewController && GameViewController->object.IsActive();
    inScoreCard_ = ScoreCardController && ScoreCardController->object.IsActive();
    IsClosable = false;
    amount_ = amount;
    object.SetActive(true);
    if (AnimController) AnimController->Play("RewardPopup_appear", 0);
    if (Reward3D) Reward3D->Replay();
    // The coins arrive with a little tune.
    if (SoundsManager::Instance) SoundsManager::Instance->PlayGoodWordSound();

    // Zero replaces the last amount at once, and the old count is stopped so that two counts never
    // write to the same digits.
    ShowCount(0);
    countTween_.Kill();
    countTween_ = Tween(this, kCountSeconds, [this] {
                      // The count starts slowly and speeds up. For 50 coins, halfway through the
                      // time the eased progress is 0.25, so the value is 12.5; at the end it is
                      // 50.
                      return [this](float progress) { ShowCount(progress * static_cast<float>(amount_)); };
                  }).WithEase(Ease::InQuad);
}

void RewardPopup::ShowCount(float value) {
    if (NumberText) NumberText->SetValue(static_cast<int64_t>(std::ceil(value)));
    // The double is rounded up on its own, not taken from the rounded amount: 12.5 shows as 13 and
    // 25, not 13 and 26.
    if (NumberX2Text) NumberX2Text->SetValue(static_cast<int64_t>(std::ceil(2 * value)));
}

void RewardPopup::ShowBackground(bool shown) {
    // If both screens were active when the popup opened, the score card is the one that is hidden
    // and shown.
    if (inScoreCard_ && ScoreCardController) {
        if (shown) {
            ScoreCardController->DisplayScoreCard();
        } else {
            ScoreCardController->HideScoreCard();
        }
    } else if (inGameView_ && GameViewController) {
        if (shown) {
            GameViewController->ShowUIAfterRewardPopup();
        } else {
            GameViewController->HideUIForRewardPopup();
        }
    }
}

void RewardPopup::OKButtonclicked() {
    IsClosable = false;
    if (AnimController) {
        // The closing clip ends with the event that calls OnClosedFinished. With no animator no
        // such event would come, so the same steps are run directly.
        AnimController->SetTrigger("Close");
    } else {
        OnClosedFinished();
    }
}

void RewardPopup::DoubleButtonclicked() {
    // A second tap while the video is asked for must not pay twice.
    if (std::exchange(videoAsked_, true)) return;
    IsClosable = false;
    // Without a video, the popup is closed as usual. One that is not watched to its end brings no answer.
    if (!ZentavoPlatform::Instance->DisplayRewardedVideo(Bind(this, &RewardPopup::OnRewardedVideoClosed))) {
        videoAsked_ = false;
        IsClosable = true;
    }
}

void RewardPopup::OnRewardedVideoClosed(bool /*adDisplayed*/, bool rewardValidated) {
    videoAsked_ = false;
    if (!rewardValidated) {
        OKButtonclicked();
        return;
    }
    // The amount is paid a second time, and the popup starts again with it, without the offer to double.
    doubled_ = true;
    // The flag is raised before the coins are given, because Init reads it to decide on the
    // button. A reward of 50 pays another 50 here, 100 in all.
    const int doubled = amount_;
    GameManager::Instance->GiveCoinReward(doubled);
    AnalyticsManager::TrackResource(TransactionType::Credit, "coins", static_cast<float>(doubled), "DoubleGift",
                                    "DoubleGift");
}

void RewardPopup::OnClosedFinished() {
    countTween_.Kill();
    // Cleared so that the next reward can be doubled again.
    doubled_ = false;
    object.SetActive(false);
    IsClosable = false;
    if (ScoreCardController && ScoreCardController->object.IsActive()) ScoreCardController->IsClosable = true;
}

void Reward3DController::Replay() {
    if (AnimController) AnimController->Play("Reward_Appear", 0);
}

}  // namespace runner
