/*
 * Decides whether ads may be requested or shown, from purchases kept as bits in one stored number,
 * a 240-minute ad-free window, an interval measured on network time and the configuration's switch
 * for a format. AdGate::IsClosed joins these tests. Removal holds the start and length of a timed
 * purchase in memory; Refresh copies them from the stored settings, so it has to run after those
 * change, and HasExpired works on the copies. A purchase or a total refusal also hides the banners
 * that are on screen.
 */
#include "game/ads/manager/removal.h"

#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads/native/ads_native_wrapper.h"
#include "game/sharing/web/api_manager.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/settings/stored_setting.h"

namespace {

// The bits add up in one stored number: a forced-ads purchase together with a timed one is 1 + 8 =
// 9.
enum RemovalBit { kForcedAds = 1, kAllAds = 2, kSubscription = 4, kTimed = 8 };
constexpr int kBought = kForcedAds | kAllAds | kSubscription;

const StoredInt kRemovalBits{"key_mem_rm_ads"};
const StoredInt kRemovalHours{"key_mem_rm_time_ads"};
const StoredInt kRemovalStart{"key_mem_rm_timebuy_ads"};  // seconds since the epoch
// In minutes, since the epoch where they are instants.
const StoredInt kWindowStart{"time_start_noads_fi"};
const StoredInt kIntervalLength{"ads_remove_inval"};
const StoredInt kIntervalStart{"ads_remove_inval_tbegin"};

constexpr int kWindowMinutes = 240;
// A purchase time below this is taken as not given, and the current time is stored in its place.
constexpr int kLeastTimeStamp = 10000;
constexpr float kExpiryCheckSeconds = 5;
constexpr int kNetworkTimeTries = 4;
constexpr float kNetworkTimeRetrySeconds = 60;
constexpr int64_t kMinute = 60'000;  // ms

int64_t NowSeconds() { return GameHelper::CurrentTimeMilisReal() / 1000; }
int64_t NowMinutes() { return GameHelper::CurrentTimeMilisReal() / kMinute; }

void StoreRemovalBits(int bits) {
    kRemovalBits.Set(bits);
    Settings::Commit();
}

// The callback gets whether it worked, and the time in ms.
void AskNetworkTime(std::function<void(bool, int64_t)> answer) {
    ApiManager::Instance->getTimeOnline(std::move(answer));
}

// The two values belong together: the network's time and the device's clock at the same moment.
// isRemoveAdsInterval adds the time passed on the device to the first, so they must be set as a
// pair.
void NoteNetworkTime(int64_t time) {
    SDKManager::Instance->timeOnline = time / kMinute;
    SDKManager::Instance->timeWhenGetOnline = NowMinutes();
}

}  // namespace

bool AdGate::IsClosed(const AdsHelper& ads) const {
    // The format's switch is tested whatever the tests say, so a gate with tests 0, such as
    // kGiftGate, still closes by configuration or by a total refusal.
    return ((tests & kPurchase) && ads.isRemoveAds()) || ((tests & kAdFreeWindow) && ads.isNoAdsTime()) ||
           ((tests & kNetworkInterval) && ads.isRemoveAdsInterval()) || ads.isDisableAds(format);
}

bool AdsHelper::isDisableAds(int format) const {
    // The format is the index, so the order here has to match the values of Kind. A format outside
    // the list makes at() throw.
    static const std::vector<int> bits = {ObjectAdsCf::kBanner, ObjectAdsCf::kInterstitial, ObjectAdsCf::kRewarded};
    return refusesAll_ || (currConfig->maskAdsStatus & bits.at(format)) == 0;
}

void AdsHelper::RefuseAllAds() {
    refusesAll_ = true;
    GameHelper::setRemoveAds4OpenAds(true);
    TakeDownAds();
}

void AdsHelper::TakeDownAds() {
    hideBanner();
    hideBannerCollapse();
    hideBannerRect();
    AdsNativeWrapper::showAdsOnScreen();
}

// ---- Purchases

void AdsHelper::Removal::Refresh() {
    // Without the timed bit both fields become 0, which HasExpired reads as nothing to expire,
    // even if old hours are still stored.
    const bool isTimed = kRemovalBits() & kTimed;
    flagTimeRmAd = isTimed ? kRemovalStart() : 0;
    timeRmAd = isTimed ? int64_t{kRemovalHours()} * 3600 : 0;
}

bool AdsHelper::Removal::HasExpired() {
    if (flagTimeRmAd <= 0 || timeRmAd <= 0) return false;
    // Frame times add up to five seconds before the clock is read. A purchase of 2 hours is 7200
    // seconds, so its end is noticed up to about five seconds late.
    time4CheckTimeRm += Time::Delta();
    if (time4CheckTimeRm < kExpiryCheckSeconds) return false;
    time4CheckTimeRm = 0;
    return NowSeconds() - flagTimeRmAd >= timeRmAd;
}

bool AdsHelper::isRemoveAds(int flagCheckGift) {
    if (Instance) Instance->removal_->Refresh();
    // With flagCheckGift 1 only the all-ads and subscription bits count. A stored 9 (forced ads
    // and timed) gives 9 & 6 = 0, so rewarded ads stay; without the flag any purchase counts.
    return flagCheckGift == 1 ? kRemovalBits() & (kAllAds | kSubscription) : kRemovalBits() > 0;
}

void AdsHelper::setRemoveAds(int flag, int timeRemoveHours, int timeBuy) {
    if (flag <= 0) return;
    // With hours given, the flag's own value no longer matters beyond being positive. New hours
    // and a new start replace the stored ones, so a second timed purchase does not add to the time
    // left.
    if (timeRemoveHours > 0) {
        kRemovalHours.Set(timeRemoveHours);
        kRemovalStart.Set(timeBuy >= kLeastTimeStamp ? timeBuy : static_cast<int>(NowSeconds()));
        flag = kTimed;
    }
    // The new bit joins the old ones, so a timed purchase does not erase a permanent one.
    StoreRemovalBits(kRemovalBits() | flag);
    GameHelper::setRemoveAds4OpenAds(true);
    // Without a manager the purchase is already stored; isRemoveAds refreshes the timed fields
    // once there is one.
    if (!Instance) return;
    Instance->removal_->Refresh();
    Instance->TakeDownAds();
}

void AdsHelper::resetAdsSub() { StoreRemovalBits(kRemovalBits() & (kForcedAds | kAllAds | kTimed)); }

int64_t AdsHelper::timePurchaseRemoveAdWithTime() { return kRemovalBits() > 0 ? int64_t{kRemovalStart()} * 1000 : 0; }

void AdsHelper::ResetAdsTime() {
    kRemovalStart.Set(0);
    kRemovalHours.Set(0);
    // The mask keeps the permanent purchases and the subscription and drops the timed bit: 9
    // becomes 1.
    StoreRemovalBits(kRemovalBits() & kBought);
    removal_->Refresh();
    // App-open ads come back only if no other purchase is left and ads are not refused altogether.
    if (kRemovalBits() == 0 && !refusesAll_) GameHelper::setRemoveAds4OpenAds(false);
}

// ---- Ad-free periods

bool AdsHelper::isNoAdsTime() { return NowMinutes() - kWindowStart() <= kWindowMinutes; }

// The window runs from this minute: started at minute 1000, isNoAdsTime holds up to and including
// minute 1240.
void AdsHelper::setStartTimeNoAds() { kWindowStart.Set(static_cast<int>(NowMinutes())); }

bool AdsHelper::isRemoveAdsInterval() const {
    const Ref<SDKManager> session = SDKManager::Instance;
    if (kIntervalLength() < 1 || !session || session->timeOnline < 1 || cfStatusRemoveAdsInterval != 1) return false;
    const int64_t sinceFetch = NowMinutes() - session->timeWhenGetOnline;
    // All values are minutes. With a network time of 1000 fetched 5 minutes ago, a start of 900
    // and a length of 120, 1005 < 1020 keeps ads away. The device's clock only measures the time
    // since the fetch, and a negative result, after it was set back, ends the removal.
    return sinceFetch > 0 && session->timeOnline + sinceFetch < int64_t{kIntervalStart()} + kIntervalLength();
}

void AdsHelper::checkRemoveAdsInterval() {
    if (kIntervalLength() <= 0) return;
    // The count goes up before the request, so failures 1 to 3 plan another try a minute later and
    // the fourth ends the series.
    ++removal_->countTryCheckRemoveInterval;
    AskNetworkTime(Bind(this, [this](bool status, int64_t time) {
        if (status) {
            NoteNetworkTime(time);
        } else if (removal_->countTryCheckRemoveInterval < kNetworkTimeTries) {
            After(kNetworkTimeRetrySeconds, [this] { checkRemoveAdsInterval(); });
        }
    }));
}

void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result) {
    AskNetworkTime(Bind(this, [timeIntervalInHour, result](bool status, int64_t time) {
        Call(result, status);
        // Without network time nothing is stored and an earlier interval stays as it was.
        // Otherwise the interval starts at the network's time, and 2 hours are kept as 120
        // minutes.
        if (!status) return;
        NoteNetworkTime(time);
        kIntervalLength.Set(timeIntervalInHour * 60);
        kIntervalStart.Set(static_cast<int>(time / kMinute));
    }));
}
