// The two networks of audio ads: a test product's jingle of a few seconds, with its round icon on the game's anchor
// or its banner, which can be skipped, in the game's rectangle. Nothing leaves the machine.
#pragma once

#include <map>
#include <string>

#include "desktop/core/context.h"
#include "platform/audio_ads.h"

namespace ui {
class Element;
}

namespace desktop {

struct AudioAdSwitches {
    bool failsInit = false;  // Odeeo's start fails
    bool withholds = false;  // no ad becomes available, or every request fails
};

class LocalOdeeo : public platform::Odeeo {
public:
    static constexpr float kInitSeconds = 0.3f;
    static constexpr float kAvailableSeconds = 1.5f;  // after creation, and again after a close
    static constexpr float kAdSeconds = 6.5f;

    explicit LocalOdeeo(Context& context) : context_(context) {}

    AudioAdSwitches switches;

    void Initialize(std::string_view appKey) override;
    void SetDoNotSell(std::string_view text) override;
    void OnApplicationPause(bool paused) override;
    void CreateAudioIconAd(std::string_view placementId) override;
    void LinkIconToRect(std::string_view placementId, Ref<ui::Canvas> canvas, Ref<ui::Element> anchor,
                        platform::OdeeoIconPosition position, platform::OdeeoSizing sizing) override;
    void SetIconPosition(std::string_view placementId, platform::OdeeoIconPosition position, int x, int y) override;
    void SetProgressBarColor(std::string_view placementId, Color color) override;
    void SetActionButtonPosition(std::string_view placementId, platform::OdeeoActionButtonPosition position) override;
    void ShowAd(std::string_view placementId) override;
    void RemoveAd(std::string_view placementId) override;
    platform::OdeeoPlacementEvents* PlacementCallbacks(std::string_view placementId) override;

private:
    struct Placement {
        platform::OdeeoPlacementEvents events;
        Ref<ui::Element> anchor;
        Ref<Object> icon;
        Color progress = kWhite;
        bool available = false;
        bool showing = false;
        int generation = 0;  // a removed ad's pending news is dropped
    };

    void Record(std::string_view name, std::vector<std::string> args = {});
    Placement* Find(std::string_view placementId);
    void BecomeAvailable(const std::string& placementId, int generation, float delay);
    void Finish(const std::string& placementId, int generation);

    Context& context_;
    std::map<std::string, Placement, std::less<>> placements_;
    bool initialized_ = false;
    int adsPlayed_ = 0;
};

class LocalAudiomob : public platform::Audiomob {
public:
    static constexpr float kStartSeconds = 0.4f;
    static constexpr float kAdSeconds = 7;
    static constexpr float kSkippableAfter = 2;

    explicit LocalAudiomob(Context& context) : context_(context) {}

    AudioAdSwitches switches;

    void PlayAd(std::string_view adUnitId) override;
    void BannerEnabled(platform::AudiomobBanner& banner) override { banner_ = banner; }
    void BannerDisabled(platform::AudiomobBanner& banner) override;

    // For the banner's button.
    void Skip();

private:
    void Record(std::string_view name, std::vector<std::string> args = {});
    void Start(const std::string& adUnitId);
    void End(platform::AudiomobStatus status);

    Context& context_;
    Ref<platform::AudiomobBanner> banner_;
    Ref<Object> view_;
    int sequence_ = 0;
    int playing_ = 0;  // the sequence number of the ad that plays, or 0
    int adsPlayed_ = 0;
};

}  // namespace desktop
