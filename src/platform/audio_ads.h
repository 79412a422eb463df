// The two networks of audio ads: short sound ads with a small picture that play over the game. Every event is raised
// on the main thread in a later frame.
#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/event.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "platform/service.h"

namespace ui {
class Canvas;
class Element;
}  // namespace ui

namespace platform {

// ---- Odeeo: an ad with a round icon

enum class OdeeoIconPosition { Centered, TopLeft, TopRight, BottomLeft, BottomRight };
enum class OdeeoSizing { Flexible, Fixed };
enum class OdeeoActionButtonPosition { TopLeft, TopRight, BottomLeft, BottomRight };

struct OdeeoImpression {
    std::string sessionId, placementType, placementId, country, transactionId, customTag;
    double payableAmount = 0;
};

// What one placement tells of its ad.
struct OdeeoPlacementEvents {
    Event<bool, const std::string&> availabilityChanged;  // and the ad's data
    Event<> show;
    Event<const std::string&, const std::string&, const std::string&> showFailed;  // placement, reason, description
    Event<const std::string&> close;                                               // the reason
    Event<> click, pause, resume;
    Event<const OdeeoImpression&> impression;
};

class Odeeo : public Service<Odeeo> {
public:
    Event<> initializationSucceeded;
    Event<int, const std::string&> initializationFailed;  // code and message

    virtual void Initialize(std::string_view appKey) = 0;
    virtual void SetDoNotSell(std::string_view iabTcfString) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void CreateAudioIconAd(std::string_view placementId) = 0;
    // The icon sits on the anchor, and hides with it.
    virtual void LinkIconToRect(std::string_view placementId, Ref<ui::Canvas> canvas, Ref<ui::Element> anchor,
                                OdeeoIconPosition position, OdeeoSizing sizing) = 0;
    // In pixels from that place of the screen.
    virtual void SetIconPosition(std::string_view placementId, OdeeoIconPosition position, int x, int y) = 0;
    virtual void SetProgressBarColor(std::string_view placementId, Color color) = 0;
    virtual void SetActionButtonPosition(std::string_view placementId, OdeeoActionButtonPosition position) = 0;
    virtual void ShowAd(std::string_view placementId) = 0;
    virtual void RemoveAd(std::string_view placementId) = 0;
    // None before the placement's ad is created.
    virtual OdeeoPlacementEvents* PlacementCallbacks(std::string_view placementId) = 0;
};

// ---- Audiomob: an ad with a banner that can be skipped

enum class AudiomobStatus {
    RequestFailed,
    PlaybackFailed,
    Started,
    Paused,
    Resumed,
    Skipped,
    Stopped,
    Canceled,
    Finished
};
enum class AudiomobFailure { RequestFailed, PlaybackFailed };

const char* NameOf(AudiomobStatus status);
const char* NameOf(AudiomobFailure failure);

// Where the network draws its banner: the latest enabled one.
class AudiomobBanner : public Component {
private:
    void AtEnable() override;
    void AtDisable() override;
};

class Audiomob : public Service<Audiomob> {
public:
    Event<int, AudiomobStatus> playbackStatusChanged;     // the ad's number in the sequence, and its status
    Event<const std::string&, AudiomobFailure> adFailed;  // the ad unit

    // The skippable unit with a medium rectangle banner.
    static constexpr std::string_view kSkippableRectangle = "skippable_rectangle";

    virtual void PlayAd(std::string_view adUnitId) = 0;

    virtual void BannerEnabled(AudiomobBanner& banner) = 0;
    virtual void BannerDisabled(AudiomobBanner& banner) = 0;
};

}  // namespace platform
