/*
 * Maps step numbers to a network and a full-screen format through one constant table, and steers
 * each format to its own adapter call. A FullSource keeps nothing but its adapter and format, so
 * the switches must agree with one another: what was loaded through one adapter call has to be
 * asked about and shown through its counterparts. Network names are compared separately, by the
 * words they contain.
 */
#include "game/ads/manager/step_codes.h"

#include <algorithm>
#include <vector>

#include "base/text.h"

namespace {

using namespace ad_network;
using enum FullFormat;
using enum StepCode::Use;

// The uses column is a bit mask, so a code may have a meaning for a first ad and none for a
// second. Find returns the first row that fits, so two rows with the same code would need uses
// that do not overlap.
constexpr StepCode kStepCodes[] = {
    {10, kAdmobLow, Plain, kSecondAd, "10"},
    {20, kAdmob, Native, kAnyAd, "nt"},
    {21, kAdmob, AppOpen, kSecondAd, "open"},
    {22, kAdmob, MultiNative, kFirstAd, "mnt"},
    {23, kAdmob, MultiNativeAllInOne, kAnyAd, "mnt"},
    {24, kAdmob, RewardedInterstitial, kFirstAd, "rwinter0"},
    {25, kAdmob, RewardedInstead, kFirstAd, "rwrw0"},
    {30, kLevelPlay, Rewarded, kFirstAd, "rwrw3"},
    {60, kMaxCustom, Native, kAnyAd, "nt6"},
    {61, kMaxCustom, AppOpen, kSecondAd, "open6"},
    {62, kMax, Rewarded, kFirstAd, "rwrw6"},
    {70, kMeta, Native, kAnyAd, "nt1"},
    {71, kMeta, Native, kAnyAd, "nt1"},
};

// Keep these words in lower case: only the reported name is lowered before the search.
const std::vector<std::string_view> kFamilies[] = {
    {"google", "admob", "admanager"}, {"applovin", "max"},   {"fb", "facebook", "meta"}, {"mintegral"},
    {"pangle", "bytedance"},          {"vungle", "liftoff"},
};

bool BelongsTo(const std::vector<std::string_view>& family, std::string_view name) {
    return std::any_of(family.begin(), family.end(), [&](auto word) { return Contains(ToLower(name), word); });
}

}  // namespace

// The first family that fits fullgiftadnet decides, and later ones are not tried. A name outside
// the table gives false even when both names are equal: "unity" against "unity" is false, while
// "Facebook" against "meta" is true.
bool ad_network::checkAdShowIsSame(std::string_view namefg1, std::string_view fullgiftadnet) {
    for (const auto& family : kFamilies) {
        if (BelongsTo(family, fullgiftadnet)) return BelongsTo(family, namefg1);
    }
    return false;
}

// Code 21 has uses 2, so with kFirstAd the test is 2 & 1 = 0 and the result null, while kSecondAd
// or kAnyAd finds the row.
const StepCode* StepCode::Find(int code, Use use) {
    for (const StepCode& each : kStepCodes) {
        if (each.code == code && (each.uses & use)) return &each;
    }
    return nullptr;
}

bool FullSource::IsRewarded() const {
    return format == RewardedInterstitial || format == RewardedInstead || format == Rewarded;
}

bool FullSource::IsLoaded(const std::string& placement) const {
    switch (format) {
        case Plain: return adapter.getFullLoaded(placement) > 0;
        case Native: return adapter.getNativeFullLoaded(placement) > 0;
        case NativeIcon: return adapter.getNativeIcFullLoaded(placement) > 0;
        case MultiNative:
        case MultiNativeAllInOne: return adapter.getMultiNtFullLoaded(placement) > 0;
        case RewardedInterstitial: return adapter.getFullRwInterLoaded(placement) > 0;
        case RewardedInstead: return adapter.getFullRwRwLoaded(placement) > 0;
        case Rewarded: return adapter.getGiftLoaded(placement) > 0;
        case AppOpen: return adapter.getOpenAdLoaded(placement) > 0;
    }
    return false;
}

void FullSource::Load(const std::string& placement, AdCallBack cb) const {
    switch (format) {
        case Plain: return adapter.loadFull(placement, cb);
        case Native: return adapter.loadNativeFull(placement, cb);
        case NativeIcon: return adapter.loadNativeIcFull(placement, cb);
        case MultiNative: return adapter.loadMultiNtFull(placement, false, cb);
        // Both multi-native formats share one loader and one readiness check; only this flag tells
        // them apart.
        case MultiNativeAllInOne: return adapter.loadMultiNtFull(placement, true, cb);
        case RewardedInterstitial: return adapter.loadFullRwInter(placement, cb);
        case RewardedInstead: return adapter.loadFullRwRw(placement, cb);
        case Rewarded: return adapter.loadGift(placement, cb);
        case AppOpen: return adapter.loadOpenAd(placement, cb);
    }
}

bool FullSource::Show(const std::string& placement, FullShow show, AdCallBack cb) const {
    // The options are a by-value copy, so the flag follows the format whatever was passed in, and
    // the caller's own options stay unchanged.
    show.allIn1 = format == MultiNativeAllInOne;
    switch (format) {
        case Plain: return adapter.showFull(placement, show, cb);
        case Native: return adapter.showNativeFull(placement, show, cb);
        case NativeIcon: return adapter.showNativeIcFull(placement, show, cb);
        case MultiNative:
        case MultiNativeAllInOne: return adapter.showMultiNtFull(placement, show, cb);
        case RewardedInterstitial: return adapter.showFullRwInter(placement, show, cb);
        case RewardedInstead: return adapter.showFullRwRw(placement, show, cb);
        // Only the delay reaches a rewarded ad; the other options are not passed on.
        case Rewarded: return adapter.showGift(placement, show.timeDelay, cb);
        case AppOpen: return adapter.showOpenAd(placement, show, cb);
    }
    return false;
}

std::string FullSource::NetName() const {
    switch (format) {
        case RewardedInterstitial: return adapter.getFullRwInterNetName();
        case RewardedInstead: return adapter.getFullRwRwNetName();
        case Rewarded: return adapter.getGiftNetName();
        default: return adapter.getFullNetName();
    }
}
