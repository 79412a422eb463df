// When ads are off: bought away for good or for some hours, within an ad-free period, or switched off by configuration.
#pragma once

#include <cstdint>

#include "game/ads/ads_helper.h"

// What can stand in the way of one kind of request, besides its format's switch.
struct AdGate {
    enum Test { kPurchase = 1, kAdFreeWindow = 2, kNetworkInterval = 4 };

    AdsHelper::Kind format;
    int tests;

    bool IsClosed(const AdsHelper& ads) const;
};

inline constexpr AdGate kBannerGate{AdsHelper::kBanner, AdGate::kPurchase | AdGate::kAdFreeWindow};
inline constexpr AdGate kFullLoadGate{AdsHelper::kInterstitial, kBannerGate.tests};
inline constexpr AdGate kFullShowGate{AdsHelper::kInterstitial, kBannerGate.tests | AdGate::kNetworkInterval};
inline constexpr AdGate kGiftGate{AdsHelper::kRewarded, 0};

class AdsHelper::Removal {
public:
    int countTryCheckRemoveInterval = 0;

    // Takes the timed removal from the stored settings.
    void Refresh();
    // Call it every frame; it looks at the clock only now and then.
    bool HasExpired();

private:
    // In seconds; both 0 without a timed removal.
    int64_t flagTimeRmAd = 0;
    int64_t timeRmAd = 0;
    float time4CheckTimeRm = 0;
};
