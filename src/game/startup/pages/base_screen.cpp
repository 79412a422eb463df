/*
 * Takes a full-screen page through its show clip to OnShowFinish, and through its hide clip to
 * Destroy, while ScreenManager::currentScreen follows the newest one. Show hides the previous
 * screen and takes its place in the same call, so the two clips can overlap. Control is enabled
 * once the show clip has settled, and disabled as soon as Hide is called.
 */
#include "game/startup/pages/base_screen.h"

#include "base/log.h"
#include "engine/scene/object.h"
#include "game/startup/pages/screen_manager.h"

namespace {

constexpr const char* kShowFinishCall = "OnShowFinish";
// Added to the clip's length by Show: a clip of 0.4 seconds enables control after 0.5.
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void BaseScreen::SetupUI() {
    Page::SetupUI();
    // One that was shown and hidden before its start is on its way out.
    if (!wasShown_) Show();
}

BaseScreen& BaseScreen::Show(Action onShown, Action onHidden) {
    // A repeated Show keeps the callbacks of the first and drops the new ones.
    if (isCallShow) return *this;
    Log::Info("diror: screen show " + object.name);
    RegisterClips();
    CancelTeardown();
    isCallShow = wasShown_ = true;
    object.SetActive(true);
    showCompletedCallback = std::move(onShown);
    hideCompletedCallback = std::move(onHidden);

    ScreenManager& manager = ScreenManager::Instance();
    // It is still the current one while its hide clip plays.
    if (manager.currentScreen && manager.currentScreen != this) manager.currentScreen->Hide();
    // Set after the old screen's Hide, which without a clip runs Destroy at once and clears
    // currentScreen.
    manager.currentScreen = this;
    manager.cacheScreen.Remove(*this);
    object.MoveToLast();
    AnimateShow();
    return *this;
}

void BaseScreen::AnimateShow() {
    if (PlayClip(showAnimationClip)) {
        After(kShowFinishCall, GetAnimationClipDuration(showAnimationClip) + kSettleSeconds,
              [this] { OnShowFinish(); });
    } else {
        OnShowFinish();
    }
}

void BaseScreen::OnShowFinish() {
    onEnableControl();
    Call(showCompletedCallback);
}

void BaseScreen::GotoForeground() {
    Log::Info("diror: screen GotoForeground " + object.name);
    PlayClip(showAnimationClip);
    After(kShowFinishCall, GetAnimationClipDuration(showAnimationClip), [this] { OnShowFinish(); });
}

void BaseScreen::Hide() {
    if (!IsAlive()) return;
    Log::Info("diror: screen hide " + object.name);
    // Comes before the check below, so an override must bear being called for a screen that is
    // hidden already.
    onDisableControl();
    // An active screen that was never shown, such as one placed in the scene, still goes on to be
    // hidden. So does one whose hide clip is playing; its teardown then waits anew.
    if (!isCallShow && !object.IsActive()) return;
    isCallShow = false;
    // Otherwise a screen hidden during its show clip would have its control enabled again when
    // that wait ends.
    CancelCalls(kShowFinishCall);
    PlayHideClipThen([this] { Destroy(); });
}

void BaseScreen::Destroy() {
    ScreenManager& manager = ScreenManager::Instance();
    // After a hide clip, a newer screen may have taken its place.
    if (manager.currentScreen == this) manager.currentScreen = nullptr;
    if (!isCache) {
        object.DestroyNow();
    } else if (!manager.cacheScreen.Add(*this)) {
        Log::Info("diror: screen Destroy " + object.name + ", cache follow err");
    }
    // Comes after the screen is destroyed or cached, whereas a popup with a hide clip calls its
    // own while the clip plays.
    Call(hideCompletedCallback);
    manager.ResetOrder();
}

void BaseScreen::onEnableControl() { Log::Info("diror: onEnableControl of " + object.name); }

void BaseScreen::onDisableControl() { Log::Info("diror: onDisableControl of " + object.name); }
