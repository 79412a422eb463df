// The LevelPlay client, serving test ads.
#pragma once

#include "desktop/ads/ad_event.h"
#include "desktop/core/context.h"
#include "platform/level_play.h"

namespace desktop {

// The banners and interstitials made here keep a reference to the client and use its private
// members, so it must outlive them. The state of rewarded ads is in the client itself, and one
// such ad at most is ready at a time.
class LocalLevelPlay : public platform::LevelPlay {
public:
    explicit LocalLevelPlay(Context& context) : context_(context), network_(context.switches.levelPlay) {}

    void SetMetaData(std::string_view key, std::string_view value) override;
    void SetConsent(bool consent) override;
    void TrackNetworkState(bool track) override;
    void ValidateIntegration() override;
    void Initialize(std::string_view appKey, std::string_view userId, const std::vector<Format>& formats) override;
    void SetPaused(bool paused) override;

    std::shared_ptr<platform::MediatedBanner> NewBanner(platform::MediatedBanner::Options options) override;
    std::shared_ptr<platform::MediatedInterstitial> NewInterstitial(std::string_view adUnitId) override;

    // Turns false as soon as ShowRewarded takes the ad, before the screen opens.
    bool IsRewardedAvailable() override { return rewardedState_ == RewardedState::Available; }
    void ShowRewarded(std::string_view placement) override;

private:
    class BannerAd;
    class InterstitialAd;

    // Loading includes the wait before a retry. Idle holds while an ad is being shown, and until
    // the first load begins.
    enum class RewardedState { Idle, Loading, Available };

    // What events are reported under. The format is also the first part of their names in the log.
    struct Unit {
        std::string format;
        // Empty for rewarded ads, which are shown by placement alone.
        std::string id;
        std::string placement;
    };

    void FinishInitialization();
    // The delay is in seconds.
    void LoadRewarded(float delay = 0);
    void OnRewardedEvent(const Unit& unit, AdEvent event);

    // Enters the event in the call log, and raises those that banners and interstitials share.
    void Raise(platform::MediatedAd& ad, const Unit& unit, AdEvent event);
    void RaiseImpression(const Unit& unit);
    void Record(const Unit& unit, AdEvent event);
    void Record(std::string_view name, const std::vector<std::string>& args = {});
    platform::MediatedAdInfo InfoOf(const Unit& unit) const;

    Context& context_;
    AdNetwork& network_;
    // Set when initialization succeeds, and not cleared afterwards.
    bool initialized_ = false;
    RewardedState rewardedState_ = RewardedState::Idle;
};

}  // namespace desktop
