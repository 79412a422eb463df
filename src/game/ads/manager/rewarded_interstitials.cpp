// Now and then, within limits of its own, a rewarded format takes an interstitial's place.

#include <algorithm>

#include "game/ads/config/object_ads_cf.h"
#include "game/ads/manager/interstitials.h"
#include "game/ads/manager/removal.h"
#include "game/startup/settings/stored_setting.h"
#include "game/startup/util/sdk_util.h"

namespace {

using namespace step_code;

// The values of fullRwType.
enum Type { kInterstitialOnly, kRewardedOnly, kInterstitialFirst, kRewardedFirst, kMediatorsFirst };

// This total lasts across sessions, whereas fullRwNumSession counts in memory.
const StoredInt kShownEver{"mem_num_fullrw"};
const StoredInt kLastShown{"mem_fullrw_tshow"};  // seconds since the epoch

// Loading may begin this long before the time limits allow a show, so that the ad can be ready by
// then.
constexpr int kLoadSecondsAhead = 30;

}  // namespace

bool AdsHelper::Interstitials::checkShowLogicFullRw(int secondsAhead) {
    const ObjectAdsCf& config = *ads_.currConfig;
    FullScreen& screen = *ads_.fullScreen_;
    // secondsAhead is added to the elapsed time. With a spacing of 120 seconds and the last show
    // 95 seconds ago, the load check passes with 95 + 30 = 125, while a show check with 0 ahead
    // still fails.
    const auto reaches = [&](int64_t elapsed, int seconds) { return elapsed / 1000 + secondsAhead >= seconds; };
    // A negative fullRwType turns the format off. The total and session counts are strict limits:
    // with fullRwNumTotal 5, the fifth show is the last.
    return config.fullRwType >= 0 && kShownEver() < config.fullRwNumTotal &&
           fullRwNumSession < config.fullRwNumSession && reaches(screen.SinceFirstLaunch(), config.fullRwTimeStart) &&
           reaches(screen.Since(screen.timeOpenSession), config.fullRwTimeSession) &&
           reaches(screen.Since(int64_t{kLastShown()} * 1000), config.fullRwDeltatime);
}

// Feeds three of the limits in checkShowLogicFullRw: the session count, the total and the spacing.
// It belongs to a real show; calling it for a failed one would use up the allowance.
void AdsHelper::Interstitials::CountRewardedFormat() {
    ++fullRwNumSession;
    kShownEver.Set(kShownEver() + 1);
    kLastShown.Set(static_cast<int>(SdkUtil::CurrentTimeMilis() / 1000));
}

// Gives the codes in the order they are to be tried. An unknown type gives an empty list, so no
// rewarded format takes the place.
std::vector<int> AdsHelper::Interstitials::RewardedCodes(int type) const {
    switch (type) {
        case kInterstitialOnly: return {kRewardedInterstitial};
        case kRewardedOnly: return {kRewardedInstead};
        case kInterstitialFirst: return {kRewardedInterstitial, kRewardedInstead};
        case kRewardedFirst: return {kRewardedInstead, kRewardedInterstitial};
        case kMediatorsFirst: break;
        default: return {};
    }
    // For kMediatorsFirst, a mediator goes ahead only if its adapter is available and its network
    // is in the interstitial list. If that holds for kMaxRewarded alone, the result is
    // kMaxRewarded, kRewardedInstead, kRewardedInterstitial.
    const std::vector<int>& circle = ads_.currConfig->fullStepShowCircle;
    std::vector<int> codes;
    for (const int code : {kLevelPlayRewarded, kMaxRewarded}) {
        // The result of Find is used unchecked, so both codes in the loop have to stay in the
        // StepCode table.
        const int network = StepCode::Find(code)->network;
        if (ads_.getAdsFromId(network) && std::count(circle.begin(), circle.end(), network)) codes.push_back(code);
    }
    codes.insert(codes.end(), {kRewardedInstead, kRewardedInterstitial});
    return codes;
}

void AdsHelper::Interstitials::checkLoadLogicFullRw(Name placement) {
    if (checkShowLogicFullRw(kLoadSecondsAhead)) loadFullRwCircle(placement, ads_.currConfig->fullRwType);
}

void AdsHelper::Interstitials::loadFullRwCircle(Name placement, int typeAds) {
    if (!ads_.adsAdmobMy) return;
    // The second try runs with a type that stands for a single format, and such a type has no
    // further fallback. One call therefore makes at most two requests, and they cannot alternate
    // forever.
    const AdCallBack tryOtherFormat = Bind(ads_, [this, placement, typeAds](AD_State state) {
        if (state != AD_LOAD_FAIL) return;
        if (typeAds == kInterstitialFirst) loadFullRwCircle(placement, kRewardedOnly);
        // kMediatorsFirst loads just like kRewardedFirst here, through AdMob alone.
        if (typeAds == kRewardedFirst || typeAds == kMediatorsFirst) loadFullRwCircle(placement, kInterstitialOnly);
    });
    if (typeAds == kInterstitialOnly || typeAds == kInterstitialFirst) {
        ads_.adsAdmobMy->loadFullRwInter(placement, tryOtherFormat);
    } else {
        ads_.adsAdmobMy->loadFullRwRw(placement, tryOtherFormat);
    }
}

void AdsHelper::Interstitials::LoadRewardedFormat(Name placement, int level, const AdCallBack& cb) {
    if (!ads_.isinitCall) return;
    if (kFullLoadGate.IsClosed(ads_) || !HasStarted(level) || ads_.fullScreen_->countFullShowOfDay.Left() <= 0) {
        return Call(cb, AD_LOAD_FAIL);
    }
    // checkShowLogicFullRw is not asked, unlike in checkLoadLogicFullRw, so an explicit request
    // loads the format even while its own counts and times forbid a show.
    loadFullRwCircle(placement, ads_.currConfig->fullRwType);
}

void AdsHelper::loadFullRw4ThisTurn(Name placement, int level, AdCallBack cb) {
    interstitials_->LoadRewardedFormat(WithPlacementPrefix("full_", placement), level, cb);
}
