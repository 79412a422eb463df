/*
 * Takes a dialog from Show, through a possible wait for other popups to go, to its appearance, and
 * from Hide through its hide clip to Destroy, which caches or destroys it. isShowed guards the way
 * out, so a second Hide does not start it again. The stack, the cache and the backdrop belong to
 * PopupManager, and these steps keep them up to date.
 */
#include "game/startup/pages/base_popup.h"

#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/screens/widgets/ui_camera.h"
#include "game/startup/pages/popup_manager.h"

namespace {

// A show that waits for other popups runs under this name, so that a new Show or a Hide can call
// it off.
constexpr const char* kShowCall = "AnimateShow";
// By then the popup has settled, and the ads in it have appeared.
constexpr float kSecondAdRefreshSeconds = 0.5f;

}  // namespace

BasePopup& BasePopup::Show(Action onShown, Action onHidden, bool overlay) {
    Log::Info("diror: popup Show " + object.name);
    RegisterClips();
    // A popup shown again during its hide clip still has its Destroy waiting, which would take the
    // new showing down.
    CancelTeardown();
    CancelCalls(kShowCall);
    showCompletedCallback = std::move(onShown);
    hideCompletedCallback = std::move(onHidden);
    isShowed = true;

    // HideOthers takes this popup off the stack too, so PutOnTop has to come after it.
    const float wait = !overlay && PopupManager::HasPopup() ? HideOthers() : 0;
    PopupManager::Instance().cachePopup.Remove(*this);
    object.MoveToLast();
    PopupManager::PutOnTop(*this);
    if (wait == 0) {
        AnimateShow();
    } else {
        After(kShowCall, wait, [this] { AnimateShow(); });
    }
    RefreshNativeAdsNowAndSoon();
    UICamera::uiChange.Raise();
    return *this;
}

float BasePopup::HideOthers() {
    Log::Info("diror: popup ForceHideAllCurrent " + object.name);
    PopupManager::TakeOff(*this);
    float seconds = 0;
    while (const Ref<BasePopup> other = PopupManager::GetCurrentPopup()) {
        PopupManager::TakeOff(*other);
        if (other == this) continue;  // a hide callback has shown it again
        seconds += other->GetAnimationClipDuration(other->hideAnimationClip);
        other->Hide();
    }
    return seconds;
}

void BasePopup::AnimateShow() {
    object.SetActive(true);
    if (Time::Scale() > 0) PlayClip(showAnimationClip);
    OnShowFinish();
    // The show callback may have closed it again.
    if (usingDefaultTransparent && isShowed) PopupManager::Instance().ChangeTransparentOrder(object, true);
}

void BasePopup::OnShowFinish() { Call(showCompletedCallback); }

// For a popup that is showing: it neither activates the object nor puts it on the stack. Unlike
// AnimateShow, it calls OnShowFinish only after the length of the clip.
void BasePopup::Reshow() {
    Log::Info("diror: popup Reshow " + object.name);
    object.MoveToLast();
    PlayClip(showAnimationClip);
    After(GetAnimationClipDuration(showAnimationClip), [this] { OnShowFinish(); });
    if (usingDefaultTransparent) PopupManager::Instance().ChangeTransparentOrder(object, true);
}

void BasePopup::Hide() {
    if (!IsAlive()) return;
    Log::Info("diror: popup hide " + object.name);
    // The flag is cleared first, so a Hide from within the hide callback does not come back here.
    if (std::exchange(isShowed, false)) AnimateHide();
    UICamera::uiChange.Raise();
}

void BasePopup::AnimateHide() {
    CancelCalls(kShowCall);
    // With no clip to play, or while time stands still, Destroy runs within this call, before the
    // hide callback.
    PlayHideClipThen([this] { Destroy(); });
    RefreshNativeAdsNowAndSoon();
    Call(hideCompletedCallback);
}

void BasePopup::Destroy() {
    Log::Info("diror: popup Destroy " + object.name);
    PopupManager& manager = PopupManager::Instance();
    // One closed by HideOthers is off the stack already; one closed by its own Hide leaves it
    // here.
    PopupManager::TakeOff(*this);
    if (!isCache) {
        object.DestroyNow();
    } else if (!manager.cachePopup.Add(*this)) {
        Log::Info("diror: popup Destroy " + object.name + ", cache follow err");
    }
    manager.ResetOrder();
    // Only now is it off the stack, also when a hide clip came first.
    if (usingDefaultTransparent) manager.ChangeTransparentOrder(nullptr, false);
}

void BasePopup::RefreshNativeAdsNowAndSoon() {
    PopupManager& manager = PopupManager::Instance();
    manager.RefreshNaitveAds();
    // The wait is the manager's and captures nothing else, as this popup may be destroyed before
    // it ends.
    manager.After(kSecondAdRefreshSeconds, [&manager] { manager.RefreshNaitveAds(); });
}
