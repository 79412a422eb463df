/*
 * Switches the overlay's layers on and off and carries the player's answers back to whoever asked.
 * A request that takes a callback stores it and shows its popup through Present; the closing
 * methods hide the popup through Dismiss and then pass the answer on, for the exit popup after a
 * delay. Dimming, fading, the popups and the camera flash all share the one BlackScreen, so hiding
 * any popup also ends the dimming. AddOverlay has to set the popups and BlackScreen before these
 * methods run.
 */
#include "game/runner_platform/overlay/zentavo_canvas.h"

#include "base/log.h"
#include "engine/render/material.h"
#include "engine/scene/frame.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/ui.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/native_features_manager.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/local_registry.h"
#include "game/runner_platform/storage/user_settings.h"

namespace runner {
namespace {

constexpr float kDimmed = 0.75f;
constexpr float kLoadingTurnSeconds = 1.2f;

}  // namespace

void ZentavoCanvas::AtStart() {
    // Kept because EnableLoading paints over it; DisableLoading puts it back.
    if (CanvasBG) originalColor_ = CanvasBG->GetColor();
}

// ---- Dimming

void ZentavoCanvas::ActiveBlackScreenBG() {
    BlackScreen->SetAlpha(kDimmed);
    BlackScreen->object.SetActive(true);
}

void ZentavoCanvas::EnableBlackScreen(EventCallback callback) {
    // The fade ends later, so the callback waits in a member. A new call replaces one that is
    // still waiting.
    blackScreenCB_ = std::move(callback);
    // The fade starts from clear, whatever alpha the last use left behind, and rises to 0.75 in
    // 0.2 seconds.
    BlackScreen->SetAlpha(0);
    BlackScreen->object.SetActive(true);
    TweenAlpha(*BlackScreen, kDimmed, 0.2f).WithEase(Ease::OutQuad).OnComplete(Bind(this, [this] {
        FinishedBlackScreen();
    }));
}

void ZentavoCanvas::FinishedBlackScreen() { CallOnce(blackScreenCB_, std::any()); }

void ZentavoCanvas::DisableBlackScreen() {
    BlackScreen->SetAlpha(0);
    BlackScreen->object.SetActive(false);
}

// The background shows only while loading, so that it holds back the taps that the screens below would get.
void ZentavoCanvas::EnableLoading() {
    if (CanvasBG) {
        CanvasBG->SetColor(LoadingColor);
        CanvasBG->object.SetActive(true);
    }
    if (LoadingBlocAnimation) {
        LoadingBlocAnimation->SetActive(true);
        // It keeps turning while the game stands still.
        Tweens::Kill(*LoadingBlocAnimation);
        // A full turn ends where it began, and linear easing keeps the speed even from one loop to
        // the next. The turn before it is killed first, so repeated calls do not add up.
        TweenTurnBy(*LoadingBlocAnimation, {0, 0, -360}, kLoadingTurnSeconds)
            .WithEase(Ease::Linear)
            .Loops(-1)
            .Unscaled();
    }
}

void ZentavoCanvas::DisableLoading() {
    if (LoadingBlocAnimation) {
        // The turning has no end of its own, so it is stopped before the mark is hidden.
        Tweens::Kill(*LoadingBlocAnimation);
        LoadingBlocAnimation->SetActive(false);
    }
    if (CanvasBG) {
        CanvasBG->SetColor(originalColor_);
        CanvasBG->object.SetActive(false);
    }
}

// A white flash that fades out, as a camera's.
void ZentavoCanvas::MakeCameraCaptureEffect() {
    // The tween overwrites the colour, so the old one travels by value into the closing step,
    // which also takes the additive material off again.
    const Color before = BlackScreen->GetColor();
    BlackScreen->SetColor(Color(1, 1, 1, 1));
    BlackScreen->SetMaterial(AdditiveMaterial);
    BlackScreen->object.SetActive(true);
    // From opaque white to a clear, slightly yellow tone within one second.
    TweenColor(*BlackScreen, Color(1, 1, 0.6f, 0), 1).WithEase(Ease::Linear).OnComplete(Bind(this, [this, before] {
        BlackScreen->SetMaterial(nullptr);
        BlackScreen->SetColor(before);
        BlackScreen->object.SetActive(false);
    }));
}

// ---- Popups

void ZentavoCanvas::Present(Object& popup) {
    ActiveBlackScreenBG();
    popup.SetActive(true);
}

void ZentavoCanvas::Dismiss(Object& popup) {
    DisableBlackScreen();
    popup.SetActive(false);
}

void ZentavoCanvas::ShowMessagePopup(std::string_view messageLocKey, MessageOptions options) {
    // The text and buttons are set before the popup shows, so a previous message is never seen.
    MessagePopup->Init(messageLocKey, std::move(options));
    Present(MessagePopup->object);
}

// Only hides the popup. MessagePopup::Close runs the close callback first and then comes here, so
// a direct call closes the message without that callback.
void ZentavoCanvas::CloseMessagePopup() { Dismiss(MessagePopup->object); }

void ZentavoCanvas::DisplayRequestNotifications(EventCallback requestCallback) {
    requestNotifCallback_ = std::move(requestCallback);
    Present(*ReqNotificationsPopup);
}

void ZentavoCanvas::ValidateNotificationsRequest() {
    // Dismissing comes before the callback: if the callback opens another popup, a later Dismiss
    // would take away the dimming behind it.
    Dismiss(*ReqNotificationsPopup);
    // The status is set after this call, so the callback has to take the answer from its argument.
    CallOnce(requestNotifCallback_, std::any(true));
    ZentavoPlatform::SetRequestForNotificationsStatus(RequestNotificationsStatus::AnsweredYes);
    ZentavoPlatform::EnableLocalNotifications();
    NativeFeaturesManager::RegisterForNotifications();
}

void ZentavoCanvas::CloseRequestNotifications() {
    Dismiss(*ReqNotificationsPopup);
    // Reports false, and the argument holds a bool just as for a yes.
    CallOnce(requestNotifCallback_, std::any(false));
    ZentavoPlatform::SetRequestForNotificationsStatus(RequestNotificationsStatus::AnsweredNo);
}

void ZentavoCanvas::DisplayGameNeedUpdate(bool forceupdate) {
    const std::string& url = Config().UpdateUrl;
    // Without an address, no popup appears and the event is not raised.
    if (url.empty()) return Log::Error("Update URL is broken");
    Present(*UpdatePopup);
    updateRequested.Raise(url, forceupdate);
}

void ZentavoCanvas::DisplayExitgame(EventCallback callback) {
    exitpopupclosed_ = std::move(callback);
    Present(*ExitgamePopup);
}

void ZentavoCanvas::OnExitgamePopUpClosed() {
    Dismiss(*ExitgamePopup);
    // The popup goes at once, while the stored callback follows through ExitGameDelayReset.
    CallbackInvoker::Instance->InvokeCallback(Bind(this, [this](const std::any&) { ExitGameDelayReset(); }), {}, 1);
}

void ZentavoCanvas::ExitGameDelayReset() { CallOnce(exitpopupclosed_, std::any()); }

// The callback given to DisplayExitgame is not called on this way out.
void ZentavoCanvas::OnExitgameClicked() { Frame::RequestQuit(); }

void ZentavoCanvas::DisplayFeedbackPopup(EventCallback closeCallback) {
    displayFeedbackClosed_ = std::move(closeCallback);
    Present(*FeedbackPopup);
}

void ZentavoCanvas::OnFeedbackPopUpClosed() {
    // Hidden first, so that the callback can open the next popup with its dimming intact.
    Dismiss(*FeedbackPopup);
    CallOnce(displayFeedbackClosed_, std::any());
}

// The stars stay lit for a second; then the popup goes, since this build has no store page to send the player to.
void ZentavoCanvas::OnRatingPopupRateClicked(int rating) {
    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();
    // The rating is noted against the version last played and saved before the wait, so it does
    // not depend on the popup's closing.
    registry.LastRatedVersion = registry.LastPlayedVersion;
    LocalRegistryManager::TrySaveLocalRegistry();
    for (const Ref<ui::ButtonWidget>& star : RatingStars) {
        // With the stars and the corner button off, a second tap cannot start another wait.
        if (star) star->SetInteractable(false);
    }
    if (RatingPopupCloseButton) RatingPopupCloseButton->SetInteractable(false);
    // A rating of 3 lights the indices 0, 1 and 2. The size check holds back a rating above the
    // number of stars.
    for (int star = 0; star < rating && star < static_cast<int>(RatingStars.size()); ++star) {
        if (RatingStars[star] && RatingStars[star]->icon) RatingStars[star]->icon->SetColor(Color(1, 1, 1, 1));
    }
    // A rating equal to the minimum counts as reaching it. The outcome changes only the name of
    // the delayed call; in both cases the popup is dismissed.
    const bool follow = rating >= Config().MinRatingForReview;
    After(follow ? "OnRatingPopupRateFollowLink" : "OnRatingPopupRateNoFollow", 1,
          Bind(this, [this] { OnRatingPopupRateNoFollow(); }));
}

void ZentavoCanvas::OpenConsole() { ZentavoSaveManager::GameSaveContainer(); }

}  // namespace runner
