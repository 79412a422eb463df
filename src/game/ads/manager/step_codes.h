// What the numbers in a step list mean. A code is either a network's id, and then stands for its plain interstitial, or
// names another full-screen format of some network.
#pragma once

#include <string>
#include <string_view>

#include "game/ads/adapter/ads_base.h"

namespace ad_network {

enum Id {
    kAdmob = 0,
    kMeta = 1,
    kLevelPlay = 3,
    kMax = 6,
    kMyTarget = 8,
    kYandex = 9,
    kAdmobLow = 10,
    kMaxLow = 11,
    kTopOn = 12,
    kMaxCustom = 60,
};

// Whether two reported network names belong to one company.
bool checkAdShowIsSame(std::string_view namefg1, std::string_view fullgiftadnet);

}  // namespace ad_network

namespace step_code {

enum Code {
    kLowFloor = 10,
    kAdmobNative = 20,
    kRewardedInterstitial = 24,
    kRewardedInstead = 25,
    kLevelPlayRewarded = 30,
    kMaxNative = 60,
    kMaxRewarded = 62,
    kMetaNative = 70,
};

}  // namespace step_code

enum class FullFormat {
    Plain,
    Native,
    NativeIcon,
    MultiNative,
    MultiNativeAllInOne,
    RewardedInterstitial,
    RewardedInstead,  // AdMob's rewarded ad that is kept for an interstitial's place
    Rewarded,
    AppOpen,
};

struct StepCode {
    enum Use { kFirstAd = 1, kSecondAd = 2, kAnyAd = kFirstAd | kSecondAd };

    int code;
    int network;
    FullFormat format;
    int uses;
    std::string_view eventSuffix;

    // Null when the code has no meaning of its own in that use.
    static const StepCode* Find(int code, Use use = kAnyAd);
};

// One full-screen format of one adapter.
struct FullSource {
    AdsBase& adapter;
    FullFormat format;

    bool IsNative() const { return format == FullFormat::Native || format == FullFormat::NativeIcon; }
    bool IsMultiNative() const {
        return format == FullFormat::MultiNative || format == FullFormat::MultiNativeAllInOne;
    }
    bool IsRewarded() const;

    // Readiness tells only native ads apart, and takes every other format for a plain interstitial.
    FullSource ForReadiness() const { return {adapter, IsNative() ? format : FullFormat::Plain}; }

    bool IsLoaded(const std::string& placement) const;
    void Load(const std::string& placement, AdCallBack cb = {}) const;
    bool Show(const std::string& placement, FullShow show, AdCallBack cb) const;
    // The network behind the loaded ad, as the adapter reports it.
    std::string NetName() const;
};
