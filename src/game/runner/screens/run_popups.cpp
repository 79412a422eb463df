/*
 * Holds the popups that interrupt a run: the pause, the offer to continue, the message after an
 * unfinished video, and the countdown back into play. Each one settles the player's choice, hides
 * itself where it has to, and hands the run back to GameManager, which resumes, continues or ends
 * it. Ads and videos answer later through callbacks, so a popup waiting for one stays up until the
 * answer comes.
 */
#include "game/runner/screens/run_popups.h"

#include <cmath>

#include "base/math.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "game/ads/ads_helper.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/interstitial_answer.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/services/fir_helper.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/settings/game_res.h"

namespace runner {

namespace {

constexpr float kRefusalSeconds = 0.4f;
constexpr float kRefusalSwings = 3;
constexpr float kRefusalDegrees = 7;

}  // namespace

// ---- Pause

void PausePopup::AtEnable() {
    BehaviourPopup::AtEnable();
    IsClosable = false;
    // Cleared on each opening, so that a resume left pending earlier cannot block the button now.
    resuming_ = false;
    if (Tile) Tile->SetText(Localize("pause_popup_title"));
}

void PausePopup::StopGame() {
    GameManager::Instance->StopGame();
    object.SetActive(false);
}

void PausePopup::ResumeGame() {
    if (resuming_) return;
    resuming_ = true;
    IsClosable = false;
    // The ad reports several states to one callback, after this method has returned, so they share
    // one answer that remembers whether the game has moved on. Created with false, it lets the
    // game go on as soon as the ad shows: AD_SHOW resumes the run, and the AD_CLOSE that follows
    // is ignored. A failure to show also resumes it, if nothing has before.
    auto answer = std::make_shared<InterstitialAnswer>(false);
    // The checks run from left to right, so an ad is requested only in the right mode and with a
    // helper present. If any of them fails, or showFull returns false, the run resumes straight
    // away below.
    const bool adTaken = ApplicationManager::isGameYorvent() && AdsHelper::Instance &&
                         AdsHelper::Instance->showFull("ridgeleap_resume", GameRes::GetLevel(Level_type::Normal),
                                                       Bind(this, [this, answer](AD_State state) {
                                                           if (!answer->MovesOn(state)) return;
                                                           resuming_ = false;
                                                           FinishResume();
                                                           if (SoundsManager::Instance)
                                                               SoundsManager::Instance->FadeOnMasterVolume();
                                                       }));
    if (adTaken) return;
    resuming_ = false;
    FinishResume();
}

void PausePopup::FinishResume() {
    object.SetActive(false);
    GameManager::Instance->HandleResumeGame();
}

// ---- Continue

void ContinuePopup::AtEnable() {
    BehaviourPopup::AtEnable();
    GameManager& manager = *GameManager::Instance;
    // While the coin shop is open, this popup must not be closed from behind it. The handlers are
    // removed in AtDisable, so they do not pile up when the popup opens again.
    manager.OnCoinShopOpened.Add(this, [this] { IsClosable = false; });
    manager.OnCoinShopClosed.Add(this, [this] { IsClosable = true; });
}

void ContinuePopup::AtDisable() {
    BehaviourPopup::AtDisable();
    // The manager may already be gone when the popup is disabled, as when a scene is torn down.
    if (!GameManager::Instance) return;
    GameManager::Instance->OnCoinShopOpened.Remove(this);
    GameManager::Instance->OnCoinShopClosed.Remove(this);
}

void ContinuePopup::Init(bool canCoinBuy, bool canWatchAdd) {
    // With neither way to continue there is nothing to offer, so the run ends without a choice.
    if (!canCoinBuy && !canWatchAdd) {
        CancelContinue();
        return;
    }
    if (coinsCost) coinsCost->SetValue(Config().ContinueCost.Value());
    if (ContinueWCoins) ContinueWCoins->object.SetActive(canCoinBuy);
    if (ContinueWAd) ContinueWAd->object.SetActive(canWatchAdd);
}

void ContinuePopup::ContinueWithCoins() {
    // A refused payment leaves the popup open with the button shaking, so the player can still
    // choose the video or give up.
    if (!GameManager::Instance->SpendCurrency(Config().ContinueCost.Value(), {}, "Continue")) {
        RefuseCoins();
        return;
    }
    Hide();
    GameManager::Instance->HandleContinueGame();
}

void ContinuePopup::ContinueWithAd() {
    ZentavoPlatform::Instance->DisplayRewardedVideo(Bind(this, &ContinuePopup::AdFinishedCallback));
    FIRhelper::logEvent("kestrow_click_watch_ads_second_chane");
}

void ContinuePopup::AdFinishedCallback(bool /*adDisplayed*/, bool rewardValidated) {
    // A video without a validated reward counts as giving up, and the run ends.
    if (!rewardValidated) {
        CancelContinue();
        return;
    }
    AnalyticsManager::TrackDesign("Continue", {}, {{"button", "video"}});
    Hide();
    GameManager::Instance->HandleContinueGame();
    FIRhelper::logEvent("kestrow_click_watch_ads_second_chane_ok");
}

void ContinuePopup::CancelContinue() {
    Hide();
    GameManager::Instance->InitiateGameEnd();
}

void ContinuePopup::Hide() { object.SetActive(false); }

void ContinuePopup::RefuseCoins() {
    if (!ContinueWCoins) return;
    Object& button = ContinueWCoins->object;
    // An earlier shake is stopped first, so that quick taps do not leave two of them turning the
    // same button.
    refusal_.Kill();
    refusal_ = Tween(this, kRefusalSeconds, [&button] {
                   return [&button](float progress) {
                       // Three full swings that fade out evenly. At a twelfth of the way the sine
                       // is 1 and the fade 11/12, so the button leans about 6.4 of its 7 degrees;
                       // at the end the fade is 0 and it stands straight.
                       const float swing = std::sin(progress * kRefusalSwings * 2 * kPi) * (1 - progress);
                       button.SetLocalRotation(FromEuler({0, 0, swing * kRefusalDegrees}));
                   };
               }).OnComplete([&button] { button.SetLocalRotation(FromEuler(0, 0, 0)); });
}

// ---- The message after an unfinished video

void ContinueCancelledPopup::Show(CloseCallback callback) {
    closeCallback_ = std::move(callback);
    if (Message) Message->SetText(Localize("cancelcontinue_message"));
    if (Button_Text) Button_Text->SetText(Localize("ok_button"));
    object.SetActive(true);
}

void ContinueCancelledPopup::ClosePopup() {
    object.SetActive(false);
    // The callback is taken out before it is called, so a second close calls nothing, and a
    // callback that shows the message again keeps the new one it sets.
    if (const CloseCallback callback = std::exchange(closeCallback_, nullptr)) callback(*this, std::any());
}

// ---- The countdown

TransitionToResumeController::TransitionToResumeController() {
    // The countdown's length lies in its clip: StartCountDown sets the trigger, and the run
    // resumes when this event arrives.
    Listen("EndOfCountDown", [this](const Message&) { EndOfCountDown(); });
}

void TransitionToResumeController::StartCountDown() {
    if (AnimController) AnimController->SetTrigger("CountDown");
}

void TransitionToResumeController::EndOfCountDown() { GameManager::Instance->ResumeGame(); }

}  // namespace runner
