/*
 * Runs the splash from its first frame to the hand-over to the manager. Each frame moves a timed
 * bar, whose fill decides when the main scene starts loading and when it may activate. The load
 * runs as a routine on the manager and shares its SceneLoad with the splash, so the bar can steer
 * it. Start-up ends through Finish, called by the bar when there is no scene to load and by the
 * routine otherwise. showLoading must come first, since it sets the duration and clears the
 * clocks.
 */
#include "game/startup/session/splash_loading_ctr.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/readouts.h"
#include "game/startup/prompts/prompts.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/session/startup_ads.h"

namespace {

// Stored, so a duration that differs from the one last handled is noticed even after a restart.
constexpr StoredInt lastDurationVNSplash{"cf_duration_splash_vn"};
constexpr float kFadeSeconds = 0.3f;

constexpr int kMainScene = 1;
constexpr float kShortestSeconds = 2;
// The bar hurries to this fill in this share of its time.
constexpr float kFastFill = 0.9f;
constexpr float kFastShare = 0.75f;
constexpr int kLoadPercent = 20;
constexpr int kActivationPercent = 85;
constexpr float kSpeedWhileActivating = 0.75f;

constexpr float kBannerDelaySeconds = 0.3f;

// Near the left edge, as a share of the screen's width from its middle.
float BannerOffset() {
    constexpr float kBannerInches = 300.0f / 160;
    // Avoids dividing by a width of zero or near it. The result equals the formula's for a banner
    // half as wide as the screen: (0.5 - 1) * 0.5 * 0.95 = -0.2375.
    if (Display::Width() < 11) return -0.2375f;
    // At 160 dpi the banner is 300 pixels wide; on a 1200-pixel screen that gives (0.25 - 1) * 0.5
    // * 0.95 = -0.356. Without the 0.95 the banner would touch the left edge.
    return (Display::Dpi() * kBannerInches / Display::Width() - 1) * 0.5f * 0.95f;
}

// The rectangle ad would lie over it.
bool IsUpdatePromptOpen() {
    const Ref<UpdateGameController>& prompt = SDKManager::Instance->updateGameController;
    return prompt && prompt->object.IsActive();
}

void MoveTo(Object& object, Object& place) {
    ui::Element& element = ui::Element::Of(object);
    const ui::Element& target = ui::Element::Of(place);
    element.SetAnchor(target.AnchorMin());
    element.SetOffset(target.Offset());
}

}  // namespace

// Leaves the finish and load flags as they are, so it starts a new splash and does not revive a
// finished one.
void SplashLoadingCtr::showLoading(float time) {
    ui::Element::Of(object).Fill();
    // Stays false until EndBar sets it.
    SDKManager::Instance->isAllowShowFirstOpen = false;
    toTimeWait_ = std::max(time, kShortestSeconds);
    timeRun_ = noticeSeconds_ = 0;
    imgFill->SetValue(0);
    txtFill->SetText("0%");
    tShow_ = SdkUtil::CurrentTimeMilis();
    SDKManager::Instance->onChangePlacement("splash");
    SetUpNotice();
}

void SplashLoadingCtr::updateTimeSplash(int newTime) {
    // The time already run is kept, so the bar jumps: 3 seconds into 10 shows 36%, and a change to
    // 5 seconds makes that 72%.
    toTimeWait_ = std::max(static_cast<float>(newTime), kShortestSeconds);
}

void SplashLoadingCtr::EachFrame() {
    if (isFinishSplash_) return;
    if (vnSplash) RunNotice();
    RunBar();
}

void SplashLoadingCtr::SetUpNotice() {
    const bool isShown = CFShowSplashVN() > 0;
    vnSplash->object.SetActive(isShown);
    vnSplash->SetAlpha(1);
    vnSplash->object.Child(0).SetActive(isVertical);
    vnSplash->object.Child(1).SetActive(!isVertical);
    if (isShown) {
        MoveTo(*rectLoading, *vnLoading);
        MoveTo(*rectProcess, *vnProcess);
    } else {
        // The prompt may open during the delay, so the check is made when the action runs and not
        // when it is queued.
        startup_ads::Later(kBannerDelaySeconds, Bind(this, [] {
                               if (!IsUpdatePromptOpen()) startup_ads::ShowSplashRectangle(BannerOffset());
                           }));
    }
}

void SplashLoadingCtr::RunNotice() {
    // Development keys.
    if (Input::KeyPressed(Key::T)) CFShowSplashVN.Set(3);
    if (Input::KeyPressed(Key::Y)) CFShowSplashVN.Set(-1);

    noticeSeconds_ += Time::Delta();
    const int duration = CFShowSplashVN();
    if (lastDurationVNSplash() != duration) {
        // Any change of the setting turns the notice over, and it then stays so.
        const bool appears = !vnSplash->object.IsActiveSelf();
        if (appears) {
            noticeSeconds_ = 0;
            // Cleared before the notice becomes active, so that it fades in from nothing.
            vnSplash->SetAlpha(0);
            vnSplash->object.SetActive(true);
        }
        FadeNotice(appears ? 1 : 0);
        lastDurationVNSplash.Set(duration);
    }
    // The timeout applies while no fade has begun. FadeNotice clears the flag, so this starts one
    // tween and not a new one each frame.
    if (noticeIsUntouched_ && duration > 0 && noticeSeconds_ >= duration) FadeNotice(0);
}

void SplashLoadingCtr::FadeNotice(float alpha) {
    noticeIsUntouched_ = false;
    TweenProperty(*vnSplash, &ui::Group::Alpha, &ui::Group::SetAlpha, alpha, kFadeSeconds).WithEase(Ease::Linear);
}

// The order matters: the speed is chosen first, then time, fill and text follow, and the end of
// the bar is tested before the load thresholds.
void SplashLoadingCtr::RunBar() {
    if (!asyncLoadNext_ || asyncLoadNext_->isDone) {
        kTime_ = 1;
    } else if (asyncLoadNext_->allowActivation && kTime_ > kSpeedWhileActivating) {
        Log::Info("diror: splash loading 10");
        kTime_ = kSpeedWhileActivating;
    }
    timeRun_ += Time::Delta() * kTime_;
    imgFill->SetValue(Fill());
    // While there is a load the bar stops at 99, and LoadMainScene writes the 100 once the scene
    // is done. The text is then left alone, so that this 100 is not overwritten.
    const int percent = std::min(static_cast<int>(Fill() * 100), asyncLoadNext_ ? 99 : 100);
    if (!asyncLoadNext_ || !asyncLoadNext_->isDone) txtFill->SetText(Concat(percent, "%"));

    if (timeRun_ >= toTimeWait_) return EndBar();
    if (!isLoadNext_) {
        // Both thresholds measure the fill and not the time. In a 6-second bar at full speed, 20%
        // comes after about 1 second and 85% after about 4.25.
        if (percent >= kLoadPercent) BeginLoad();
    } else if (percent >= kActivationPercent && asyncLoadNext_ && !asyncLoadNext_->allowActivation) {
        Log::Info("diror: splash loading 1");
        asyncLoadNext_->allowActivation = true;
    }
}

// For an 8-second bar the fill is 0.9 at 6 seconds and 0.95 at 7. The duration is at least 2, so
// the division is sound.
float SplashLoadingCtr::Fill() const {
    const float share = timeRun_ / toTimeWait_;
    if (share <= kFastShare) return share / kFastShare * kFastFill;
    return Lerp(kFastFill, 1.0f, (share - kFastShare) / (1 - kFastShare));
}

void SplashLoadingCtr::EndBar() {
    isFinishSplash_ = true;
    // A shorter duration that arrives late makes the bar skip the point at which the load begins.
    if (!isLoadNext_) BeginLoad();
    txtFill->SetText(asyncLoadNext_ ? "99%" : "100%");
    SDKManager::Instance->isAllowShowFirstOpen = true;
    if (!asyncLoadNext_) return Finish(this);
    Log::Info("diror: splash loading 2");
    // Repeated here because the bar may have ended without passing through the activation step.
    asyncLoadNext_->allowActivation = true;
}

void SplashLoadingCtr::BeginLoad() {
    // Set even when there is no scene to load, so the bar does not ask again each frame.
    isLoadNext_ = true;
    if (SDKManager::Instance->IndexSceneLoading <= 0) return;
    Log::Info("diror: splash loading 0");
    // Started on the manager, so the routine does not depend on the splash to keep running.
    SDKManager::Instance->Start(LoadMainScene(this));
}

Routine SplashLoadingCtr::LoadMainScene(Ref<SplashLoadingCtr> splash) {
    // The routine holds its own share of the load and copies the start time, because the splash
    // may be gone by the time the wait ends. That is also why the splash is tested before its text
    // is set.
    const std::shared_ptr<SceneLoad> load = splash->asyncLoadNext_ = Scene::Load(kMainScene);
    const int64_t shownAt = splash->tShow_;
    // Holds the new scene back until RunBar or EndBar lets it in.
    load->allowActivation = false;
    co_await Until([load] { return load->isDone; });
    Log::Info(Format("diror: splash loading 3={0}", SdkUtil::CurrentTimeMilis() - shownAt));
    if (splash) splash->txtFill->SetText("100%");
    co_await Seconds(0.01f);
    Finish(splash);
}

// The splash may be empty here. The manager is told which case it is, and hears it before the
// object is destroyed.
void SplashLoadingCtr::Finish(const Ref<SplashLoadingCtr>& splash) {
    startup_ads::HideRectangle();
    SDKManager::Instance->onSplashFinishLoding(static_cast<bool>(splash));
    if (!splash) return;
    splash->object.SetActive(false);
    splash->object.Destroy();
}
