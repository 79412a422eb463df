/*
 * Shows rewarded ads and loads the next ones, walking lists of network codes until an adapter
 * serves. A show passes the purchase check, the gate, the day's limit and the spacing, then tries
 * AdMob first if that holds a high-priority ad, and after that the rotation of the lists. The
 * callback and the name of the ad are kept in the shared FullScreen, where the code for second ads
 * reads them. A show that comes too soon or finds no ad starts a load instead, and a successful
 * one may bring a second ad.
 */
#include "game/ads/manager/rewarded_ads.h"

#include "base/text.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads/manager/removal.h"
#include "game/ads/manager/second_ads.h"
#include "game/ads/manager/step_lists.h"
#include "game/services/fir_helper.h"
#include "game/services/trackers/adjust_helper.h"
#include "game/sharing/log/log_event_api.h"
#include "platform/device.h"

namespace {

// FirstLoaded takes any loaded state above 0; this exact value lets AdMob go ahead of the lists,
// provided statusLogicIron is above 0.
constexpr int kLoadedHighPriority = 2;
constexpr float kSameFamilyDelay = 0.1f;
constexpr float kWatchdogSeconds = 3;

}  // namespace

// ---- Showing

GiftResult AdsHelper::RewardedAds::Show(Name placement, int level, AdCallBack cb, GiftOptions options) {
    FullScreen& screen = *ads_.fullScreen_;
    // Whoever bought all ads away gets the reward at once without an ad. This comes before the
    // gate, so it holds even when rewarded ads are switched off.
    if (isRemoveAds(1)) {
        Call(cb, AD_REWARD_OK);
        return kGiftShown;
    }
    if (kGiftGate.IsClosed(ads_)) return kGiftDisabled;
    if (screen.IsAnotherAdShowing()) return kGiftOtherAdShowing;
    // Stored before the show because OfferSecondAd reads it for the second ad that comes behind
    // this one.
    ads_.levelCurr4Gift = level;
    if (!checkShowGift(placement, level)) return kGiftNotReady;

    FIRhelper::logEvent("show_ads_reward_call");
    // Set before Serve, since a second ad offered during the show takes a copy of this callback.
    // On the early returns above, the callback is not kept and the result alone tells the caller.
    screen._cbGiftShow = std::move(cb);
    screen.statusAds2 = 0;
    Request request{placement, options, options.isShowWait ? FullScreen::kWaitOverlaySeconds : 0};
    // When the second ad due behind this one is of the same family as the reward, the reward gets
    // an extra delay of 0.1 seconds. Both names are forecasts, made before either ad opens.
    if (ad_network::checkAdShowIsSame(ads_.secondAds_->full2WillShow(placement, level), giftWillShow(placement))) {
        request.timeDelay += kSameFamilyDelay;
    }

    bool isShown = false;
    screen.WithAnswersHeld([&] { isShown = Serve(request); });
    if (isShown) return kGiftShown;

    if (!platform::Device::Get().IsNetworkReachable()) FIRhelper::logEvent("show_ads_reward_fail_not_con");
    // Nothing was shown, so the callback must not stay behind for a later ad to answer;
    // kGiftNoFill tells the caller.
    screen._cbGiftShow = nullptr;
    Load(placement, level, {});
    return kGiftNoFill;
}

// A request that comes too soon loads an ad for the next.
bool AdsHelper::RewardedAds::checkShowGift(Name placement, int level) {
    const FullScreen& screen = *ads_.fullScreen_;
    // With the day's limit used up no load is started, as no further show could use it today.
    if (screen.countGiftShowOfDay.Left() <= 0) return false;
    if (screen.Since(screen.tGiftShow) >= ads_.currConfig->giftDeltatime) return true;
    Load(placement, level, {});
    return false;
}

bool AdsHelper::RewardedAds::HasHighPriority(Name placement) const {
    return ads_.adsAdmobMy && ads_.adsAdmobMy->getGiftLoaded(placement) == kLoadedHighPriority &&
           ads_.statusLogicIron > 0;
}

std::vector<int> AdsHelper::RewardedAds::Order() const {
    return ads_.lists_->idxGiftShowCircle.Order(ads_.currConfig->giftStepShowCircle, ads_.currConfig->giftStepShowRe);
}

AdsBase* AdsHelper::RewardedAds::FirstLoaded(const std::vector<int>& codes, Name placement) const {
    for (const int code : codes) {
        AdsBase* adapter = ads_.getAdsFromId(code);
        if (adapter && adapter->getGiftLoaded(placement) > 0) return adapter;
    }
    return nullptr;
}

// This follows the same order as showGiftCircle, high-priority AdMob first and then the rotation,
// and the two have to change together or the delay in Show is chosen for the wrong network. An
// empty name means that nothing is loaded.
std::string AdsHelper::RewardedAds::giftWillShow(Name placement) const {
    if (HasHighPriority(placement)) return "admob";
    AdsBase* adapter = FirstLoaded(Order(), placement);
    return adapter ? adapter->getGiftNetName() : "";
}

bool AdsHelper::RewardedAds::Serve(const Request& request) {
    // Points, events and the second ad come only after an ad has really opened; a failed walk
    // leaves them untouched.
    if (!showGiftCircle(request)) return false;
    ads_.fullScreen_->AddPoints(kRewarded);
    AdjustHelper::LogEvent(AdjustEventName::AdsGift);
    AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
    LogEventApi::Instance().LogAds(AdsTypeLog::Reward, request.placement);

    // It also fires for a healthy ad that simply plays for longer; the reward and the close still follow.
    ads_.After(kWatchdogSeconds, [this] { ads_.waitCheckCbGiftErr(); });
    // This is the chance behind the open ad; the one at the close comes from afterClose in
    // TryShow. full2TypeShow lets at most one of them through.
    OfferSecondAd(request, false);
    CBShowFullGift.Raise(kRewarded);
    return true;
}

bool AdsHelper::RewardedAds::showGiftCircle(const Request& request) {
    // If the high-priority show fails, the walk below still runs, and it may reach AdMob again
    // through its code in the lists.
    if (HasHighPriority(request.placement) && TryShow(request, *ads_.adsAdmobMy, true)) return true;
    return ads_.lists_->idxGiftShowCircle.Walk(Order(), ads_.currConfig->giftStepShowCircle.size(), [&](int code) {
        // A list of one code reuses the checks of FirstLoaded, so a missing adapter or one without
        // an ad is passed over before a show is tried.
        AdsBase* adapter = FirstLoaded({code}, request.placement);
        return adapter && TryShow(request, *adapter, false);
    });
}

bool AdsHelper::RewardedAds::TryShow(const Request& request, AdsBase& adapter, bool isHighPriority) {
    FullScreen& screen = *ads_.fullScreen_;
    // Set before the show because the second ad compares it with its own family; a failed try is
    // overwritten by the next one.
    screen.nameShowFullGift = adapter.getGiftNetName();
    // The request is captured by value, since afterClose runs when the ad closes, long after Show
    // and its local request are gone.
    const ShownAd ad{.isFull = false, .isWaitAd = request.options.isShowWait, .afterClose = [this, request] {
                         OfferSecondAd(request, true);
                     }};
    if (!screen.Show({adapter, FullFormat::Rewarded}, request.placement, {.timeDelay = request.timeDelay}, ad))
        return false;

    // The counters and events sit behind the successful show, so networks that failed on the way
    // are not counted.
    ads_.subCountShowGift();
    const std::string byNetwork = Concat("show_ads_reward_", adapter.adsType);
    FIRhelper::logEvent("show_ads_reward");
    FIRhelper::logEvent(byNetwork);
    if (isHighPriority) FIRhelper::logEvent(byNetwork + "_high");
    FIRhelper::logEvent("show_ads_total");
    screen.logCountTotal();
    return true;
}

void AdsHelper::RewardedAds::OfferSecondAd(const Request& request, bool atClose) {
    // At the close, the level is that of the last interstitial.
    ads_.secondAds_->Offer({.placement = request.placement,
                            .level = atClose ? ads_.levelCurr4Full : ads_.levelCurr4Gift,
                            .isFull = false,
                            .atClose = atClose,
                            .isAllowed = request.options.isAllowShow2,
                            .isHideBtClose = request.options.isHideBtClose,
                            .isWaitAd = true,
                            .isAutoCloseWhenClick = request.options.isautoClosentfullwhenClick});
}

// ---- Loading

void AdsHelper::RewardedAds::Load(Name placement, int level, AdCallBack cb) {
    if (!ads_.isinitCall || kGiftGate.IsClosed(ads_)) return;
    _cbGiftLoad = nullptr;
    if (ads_.fullScreen_->countGiftShowOfDay.Left() <= 0) return;

    // There is one slot for the load callback, so a later load replaces the callback of one still
    // running.
    _cbGiftLoad = std::move(cb);
    const ObjectAdsCf& config = *ads_.currConfig;
    // Lists are filled in only when both are empty; a configuration with just one of them is used
    // as it is.
    if (config.giftStepShowCircle.empty() && config.giftStepShowRe.empty()) ads_.lists_->initListGift();
    loadCursor_.Begin(ads_.lists_->idxGiftShowCircle, config.giftStepShowCircle.size(), config.giftStepShowRe.size());
    loadGiftCircle(placement, level);
    ads_.secondAds_->LoadAhead(placement, level, false);
}

// Asks one network at a time: a failure calls this method again, and the cursor moves on by one
// code. With three codes of which the first two fail, the third answers AD_LOAD_OK; if it fails as
// well, the next call finds no code and answers AD_LOAD_FAIL.
void AdsHelper::RewardedAds::loadGiftCircle(Name placement, int level) {
    const ObjectAdsCf& config = *ads_.currConfig;
    const std::optional<int> code = loadCursor_.Next(config.giftStepShowCircle, config.giftStepShowRe);
    if (!code) return CallOnce(_cbGiftLoad, AD_LOAD_FAIL);

    ads_.level4ApplovinGift = level;
    AdsBase* adapter = ads_.getAdsFromId(*code);
    if (!adapter) return loadGiftCircle(placement, level);
    const AdCallBack answer = Bind(ads_, [this, placement, level](AD_State state) {
        // AD_LOAD_OK_WAIT counts as no ad yet, so the next network is asked as well.
        if (state == AD_LOAD_FAIL || state == AD_LOAD_OK_WAIT) return loadGiftCircle(placement, level);
        CallOnce(_cbGiftLoad, AD_LOAD_OK);
    });
    adapter->loadGift(placement, answer);
}

// ---- The manager's entries

GiftResult AdsHelper::showGift(Name placement, int lv, AdCallBack cb, GiftOptions options) {
    return rewarded_->Show(WithPlacementPrefix("gift_", placement), lv, std::move(cb), options);
}

void AdsHelper::loadGift4ThisTurn(Name placement, int lv, AdCallBack cb) {
    rewarded_->Load(WithPlacementPrefix("gift_", placement), lv, std::move(cb));
}

// Only the switch and the loaded ads are asked here, so showGift can still refuse because of the
// day's limit or the spacing.
bool AdsHelper::isGift4Show(Name name, bool isAll) {
    if (kGiftGate.IsClosed(*this)) return false;
    const std::string placement = WithPlacementPrefix("gift_", name);
    const std::vector<int>& circle = currConfig->giftStepShowCircle;
    if (rewarded_->FirstLoaded(circle, placement)) return true;
    // The second list counts only when the caller wants all networks or the first list is empty.
    return (isAll || circle.empty()) && rewarded_->FirstLoaded(currConfig->giftStepShowRe, placement);
}
