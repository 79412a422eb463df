// The layer above all of the runner's screens: it dims them, flashes, and shows messages and the framework's popups.
#pragma once

#include <array>
#include <string>

#include "base/color.h"
#include "base/event.h"
#include "engine/ui/fwd.h"
#include "game/runner_platform/overlay/overlay_popups.h"
#include "game/runner_platform/zentavo_platform.h"

class Material;
class Texture;

namespace runner {

class ZentavoCanvas : public Component {
public:
    static inline Ref<ZentavoCanvas> Instance;

    // Set by the template.
    Color LoadingColor;
    Ref<Object> LoadingBlocAnimation;
    Ref<runner::MessagePopup> MessagePopup;
    Ref<ui::Image> BlackScreen, CanvasBG;
    Ref<Material> AdditiveMaterial;
    Ref<Object> UpdatePopup, FeedbackPopup, ExitgamePopup, ReqNotificationsPopup, RatingPopup;
    Ref<ui::ButtonWidget> RatingPopupCloseButton;
    std::array<Ref<ui::ButtonWidget>, 5> RatingStars;
    // Fills UpdatePopup, which has just been shown, with the address and whether the update is forced.
    Event<std::string, bool> updateRequested;

    // ---- Dimming: at once, or in a short fade
    void ActiveBlackScreenBG();
    void EnableBlackScreen(EventCallback callback = {});
    void DisableBlackScreen();
    void EnableLoading();
    void DisableLoading();
    void MakeCameraCaptureEffect();

    // ---- Popups
    void ShowMessagePopup(std::string_view messageLocKey, MessageOptions options = {});
    void CloseMessagePopup();
    // The callback gets the answer as a bool.
    void DisplayRequestNotifications(EventCallback requestCallback);
    void ValidateNotificationsRequest();
    void CloseRequestNotifications();
    void DisplayGameNeedUpdate(bool forceupdate);
    void OnUpdatePopClosed() { Dismiss(*UpdatePopup); }
    // The callback comes a second after the player has chosen to stay.
    void DisplayExitgame(EventCallback callback);
    void OnExitgamePopUpClosed();
    void OnExitgameClicked();
    void DisplayFeedbackPopup(EventCallback closeCallback);
    void OnFeedbackPopUpClosed();
    bool DisplayRatingPopup(const RewardedVideoCallback& /*adClosedCallback*/) { return false; }
    void OnRatingPopupRateClicked(int rating);
    void OnRatingPopupRateNoFollow() { Dismiss(*RatingPopup); }

    bool IsCrossPromoAvailible() const { return bool(crossPromoTexture_); }
    void ContentRecievedDelegate(const std::string& /*fileName*/, Ref<Texture> image) { crossPromoTexture_ = image; }
    void OpenConsole();

private:
    void AtCreation() override { Instance = this; }
    void AtStart() override;
    void Present(Object& popup);
    void Dismiss(Object& popup);
    void FinishedBlackScreen();
    void ExitGameDelayReset();

    Color originalColor_;
    Ref<Texture> crossPromoTexture_;
    EventCallback requestNotifCallback_, exitpopupclosed_, displayFeedbackClosed_, blackScreenCB_;
};

}  // namespace runner
