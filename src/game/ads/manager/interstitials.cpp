/*
 * Decides whether an interstitial request may be served, walks the networks until one takes it,
 * and offers a second ad around it. Show has Admit test the gates, counts and clocks and settle
 * the lists; Serve then turns step codes into sources and tries them, and a walk without success
 * ends in a load for the next request. The clocks, the daily allowance and the callback live in
 * FullScreen and the rotation in the shared step lists, so that readiness checks and loads work
 * from the same state. The callback and the second-ad delay must be in place before the walk, as
 * an ad may open during it.
 */
#include "game/ads/manager/interstitials.h"

#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads/manager/removal.h"
#include "game/ads/manager/second_ads.h"
#include "game/ads/manager/step_lists.h"
#include "game/services/fir_helper.h"
#include "game/services/trackers/adjust_helper.h"
#include "game/sharing/log/log_event_api.h"
#include "game/startup/session/sdk_manager.h"
#include "platform/device.h"

namespace {

// The lists that a typeShowImg of 1 to 7 chooses.
const std::vector<std::vector<int>> kFixedLists = {{20}, {10},    {60}, {20, 70, 10, 60}, {0, 20, 70, 10, 60},
                                                   {70}, {70, 20}};
// Counted from 1 like typeShowImg, so this is the list {20, 70, 10, 60}.
constexpr int kImageList = 4;
// From here on, a typeShowImg puts the rewarded formats of a fullRwType before the configured lists.
constexpr int kRewardedLists = 10;

// Takes the place of the configured gap for splash and resume placements.
constexpr int64_t kSplashGap = 5000;  // ms
// How long an interstitial waits for a second ad to reach the screen right behind it. An app-open ad waits 0.1 s
// itself, so this is more: were both to arrive in one frame, the second would cover the first.
constexpr int kHeadStart = 250;  // ms
constexpr int kSplashCloseSeconds = 3;

bool IsSplash(std::string_view placement) {
    return placement == AdsBase::PLFullSplash || placement == AdsBase::PLFullResume;
}

// Multi-native is tested first, so it keeps its own setting even at the splash. The resume
// placement does not get the short splash time, although IsSplash covers it.
int SecondsUntilCloseButton(const FullSource& source, std::string_view placement) {
    if (source.IsMultiNative()) return Settings::GetInt("cf_time_close_mntfull", 3);
    return placement == AdsBase::PLFullSplash ? kSplashCloseSeconds : Settings::GetInt("cf_time_close_ntfull", 5);
}

}  // namespace

// Returns whether an adapter took an ad. The callback is stored once Admit has passed and is
// cleared again when the walk finds nothing, so a caller that gets false must carry on from the
// return value.
bool AdsHelper::Interstitials::Show(Name placement, int level, AdCallBack cb, FullOptions options) {
    Request request{placement, options};
    if (!Admit(request, level)) return false;

    FIRhelper::logEvent("show_ads_full_call");
    if (IsSplash(placement)) FIRhelper::logEvent("show_ads_full_resume_call");
    FullScreen& screen = *ads_.fullScreen_;
    screen._cbFullShow = std::move(cb);
    ads_.levelCurr4Full = level;
    // A first guess from the configured lists. TryShow replaces it with the name of the network it
    // really offers to, unless the adapter draws the ad itself.
    screen.nameShowFullGift = fullWillShow(placement, level);
    // Asked before the walk, because TryShow turns it into the head start of the first ad.
    request.isDelayShow = !ads_.secondAds_->full2WillShow(placement, level).empty();
    screen.statusAds2 = 0;

    bool isShown = false;
    // Serve also offers the second ad, so holding the answers keeps an early close of the first
    // from being relayed before that offer is made.
    screen.WithAnswersHeld([&] { isShown = Serve(request, level); });
    if (isShown) return true;

    if (!platform::Device::Get().IsNetworkReachable()) FIRhelper::logEvent("show_ads_full_fail_not_con");
    screen._cbFullShow = nullptr;
    Load(placement, level, {.isSplash = IsSplash(placement), .ischecknumover = options.ischecknumover}, {});
    return false;
}

// ---- Whether one is due

// Counts the request, and settles which lists serve it.
bool AdsHelper::Interstitials::Admit(Request& request, int level) {
    FullScreen& screen = *ads_.fullScreen_;
    const ObjectAdsCf& config = *ads_.currConfig;
    FullOptions& options = request.options;
    const bool isSplash = IsSplash(request.placement);

    if (kFullShowGate.IsClosed(ads_)) return false;
    if (options.typeShowOnPlaying >= FullOptions::kDuringPlay && config.fullShowPlaying != 1) return false;
    if (screen.IsAnotherAdShowing()) return false;
    // Counts only requests that got past the gates and found no other ad on screen. With EveryNth
    // at 3 and a count of 0, the first two requests make it 1 and 2 and are refused, and the third
    // makes it 3 and goes on. A request that then proves too early has still been counted.
    if (!isSplash && options.ischecknumover && ++screen.deltaloverCountFull < EveryNth(level)) return false;
    if (const AdCfPlacement* rule = ads_.getCfAdsPlacement(request.placement, -1)) {
        if (rule->flagShow <= 0) return false;
        // The rule is one higher than the type, as 0 or less means no ad: a flagShow of 1 gives
        // type 0, the configured lists, and 5 gives type 4, the image list.
        options.typeShowImg = rule->flagShow - 1;
    }
    ads_.lists_->idxFullShowCircle.Fit(config.fullStepShowCircle.size());

    switch (checkShowFull(isSplash, level, options.isCheckDeltaTime)) {
        case Verdict::Due:
            // Overrides the type from the placement rule as well: a fullRwType of 2 becomes 12,
            // which showFullCircle splits up again.
            if (checkShowLogicFullRw()) options.typeShowImg = kRewardedLists + config.fullRwType;
            return true;
        case Verdict::DueAsImage:
            request.isReplaceimgtime = true;
            // Without this, OfferSecondAd would allow a second ad behind the lighter one, both now
            // and at its close.
            options.isAllowShow2 = false;
            // A type already chosen by the caller or the placement rule stands; only the
            // configured lists give way to the image list.
            if (options.typeShowImg <= 0) options.typeShowImg = kImageList;
            return true;
        case Verdict::TooEarly:
            // The request is lost, but loading now can have an ad ready by the time the gap has
            // passed.
            Load(request.placement, level, {.isSplash = isSplash, .ischecknumover = options.ischecknumover}, {});
            return false;
        case Verdict::Refused: break;
    }
    return false;
}

// A splash is measured by its short gap alone. For the rest, the start conditions and the daily
// allowance come first, as no waiting within the gap makes up for them.
auto AdsHelper::Interstitials::checkShowFull(bool isSplash, int level, bool isCheckDeltaTime) -> Verdict {
    FullScreen& screen = *ads_.fullScreen_;
    const ObjectAdsCf& config = *ads_.currConfig;
    const int64_t gap = screen.Since(screen.tFullShow);
    if (isSplash) return gap > kSplashGap ? Verdict::Due : Verdict::Refused;

    if (screen.SinceFirstLaunch() < config.fullTimeStart || !HasStarted(level)) return Verdict::Refused;
    if (screen.countFullShowOfDay.Left() <= 0) return Verdict::Refused;
    if (!isCheckDeltaTime || gap >= ads_.lists_->fullDeltalTimeCurr) return Verdict::Due;
    // Reached only within the gap between interstitials. With gaps of 60000 and 20000 ms, a
    // request 30 s after the last interstitial is due as an image if the last image is 25 s old,
    // and too early if it is 10 s old.
    return screen.Since(screen.tFullImgShow) >= config.fullImgDeltatime ? Verdict::DueAsImage : Verdict::TooEarly;
}

bool AdsHelper::Interstitials::HasStarted(int level) const {
    // Until the session manager exists, this counts as the first session, so a fullSessionStart of
    // 2 or more holds interstitials back.
    const int session = SDKManager::Instance ? SDKManager::Instance->counSessionGame : 1;
    return session >= ads_.currConfig->fullSessionStart && level >= ads_.currConfig->fullLevelStart;
}

int AdsHelper::Interstitials::EveryNth(int level) const {
    for (const IntervalLevelShowfull& interval : ads_.currConfig->fullListIntervalShow) {
        // Both ends belong to the interval, and where intervals overlap the first in the list
        // wins.
        if (interval.startlevel <= level && level <= interval.endLevel) return interval.deltal4Show;
    }
    return ads_.currConfig->fullDefaultNumover;
}

// Answers without side effects on the request count: it neither counts nor loads. It applies the
// gap between interstitials in every case and, unlike checkShowFull, also wants an ad to be
// loaded.
bool AdsHelper::Interstitials::WouldShow(Name placement, bool isSplash, int level, bool isShowOnPlaying,
                                         bool ischecknumover) {
    FullScreen& screen = *ads_.fullScreen_;
    if (kFullLoadGate.IsClosed(ads_) || (isShowOnPlaying && ads_.currConfig->fullShowPlaying != 1)) return false;
    if (screen.IsAnotherAdShowing()) return false;
    // Looks one ahead, where Admit would really raise the count.
    if (ischecknumover && !isSplash && screen.deltaloverCountFull + 1 < EveryNth(level)) return false;
    const Verdict verdict = checkShowFull(isSplash, level, true);
    return (verdict == Verdict::Due || verdict == Verdict::DueAsImage) && ads_.isFull4Show(placement);
}

// ---- Which network shows it

std::optional<FullSource> AdsHelper::Interstitials::Source(int code) const {
    AdsBase* adapter = ads_.getAdsFromId(code);
    if (!adapter) return std::nullopt;
    return ads_.fullScreen_->SourceOf(*adapter, StepCode::Find(code, StepCode::kFirstAd));
}

const StepLevelShowfull* AdsHelper::Interstitials::LevelLists(int level) const {
    const StepLevelShowfull* lists = ads_.currConfig->GetStepLevelShowfull(level);
    // A range without a circle is treated as no range at all, so its callers fall back on the
    // configured lists.
    return lists && !lists->fullStepShowCircle.empty() ? lists : nullptr;
}

// Gives the codes in the order in which the rotation now stands. It is more than a query, as it
// can restart the rotation. circleSize tells the caller how many codes belong to the circle, apart
// from the fullStepShowRe ones.
std::vector<int> AdsHelper::Interstitials::ConfiguredOrder(int level, size_t& circleSize) {
    Rotation& rotation = ads_.lists_->idxFullShowCircle;
    const StepLevelShowfull* ranged = LevelLists(level);
    if (ranged && ranged->startlevel != lvFullStepStart && ranged->endLevel != lvFullStepEnd) {
        // All ranges share one rotation, and a place in one circle means nothing in another. Going
        // from levels 1 to 10 into 11 to 20 therefore starts again.
        rotation = {};
        lvFullStepStart = ranged->startlevel;
        lvFullStepEnd = ranged->endLevel;
    }
    const std::vector<int>& circle = ranged ? ranged->fullStepShowCircle : ads_.currConfig->fullStepShowCircle;
    circleSize = circle.size();
    return rotation.Order(circle, ranged ? ranged->fullStepShowRe : ads_.currConfig->fullStepShowRe);
}

// Names the network of the first loaded source in the configured order, and is empty when none is
// loaded. It does not look at typeShowImg, so the ad that opens may come from elsewhere.
std::string AdsHelper::Interstitials::fullWillShow(Name placement, int level) {
    size_t circleSize = 0;
    for (const int code : ConfiguredOrder(level, circleSize)) {
        const std::optional<FullSource> source = Source(code);
        if (!source || !source->ForReadiness().IsLoaded(placement)) continue;
        // Native formats are named by the network of their step code, not by their adapter; only
        // two of those networks have a name here.
        if (!source->IsNative()) return source->ForReadiness().NetName();
        const int network = StepCode::Find(code)->network;
        return network == ad_network::kMaxCustom ? "max" : network == ad_network::kMeta ? "fb" : "";
    }
    return "";
}

bool AdsHelper::Interstitials::IsAnyLoaded(const std::vector<int>& codes, Name placement, bool withLowFloor) const {
    return std::any_of(codes.begin(), codes.end(), [&](int code) {
        const std::optional<FullSource> source = Source(code);
        // Codes without an adapter count as not loaded, and so an empty list gives false.
        return source && (withLowFloor || code != step_code::kLowFloor) && source->ForReadiness().IsLoaded(placement);
    });
}

bool AdsHelper::Interstitials::showFullCircle(const Request& request, int level) {
    const int type = request.options.typeShowImg;
    size_t circleSize = 0;
    std::vector<int> codes;
    // Types 1 to 7 take a fixed list and leave circleSize at 0, since its codes are no part of the
    // rotation. A type of 13 puts RewardedCodes(3) before the configured order; other types below
    // 10 use the configured order alone.
    if (type >= 1 && type <= std::ssize(kFixedLists)) {
        codes = kFixedLists[type - 1];
    } else {
        if (type >= kRewardedLists) codes = RewardedCodes(type - kRewardedLists);
        for (const int code : ConfiguredOrder(level, circleSize)) codes.push_back(code);
    }
    return ads_.lists_->idxFullShowCircle.Walk(codes, circleSize, [&](int code) { return TryShow(request, code); });
}

// Offers the request to one network and returns whether its adapter took the ad. Nothing is
// counted or reported before that, so a refusal leaves the next code a clean start.
bool AdsHelper::Interstitials::TryShow(const Request& request, int code) {
    const std::optional<FullSource> source = Source(code);
    if (!source || !source->IsLoaded(request.placement)) return false;

    FullScreen& screen = *ads_.fullScreen_;
    const FullOptions& options = request.options;
    const bool isDrawnByAdapter = source->IsNative() || source->IsMultiNative();
    // In ms, as timeNtDl takes it. The other formats get it in seconds on top of the overlay: with
    // isWaitAd, 1 + 250 / 1000 makes 1.25 s.
    const int headStart = request.isDelayShow ? kHeadStart : 0;
    FullShow show{.timeDelay = options.isWaitAd ? FullScreen::kWaitOverlaySeconds : 0};
    if (isDrawnByAdapter) {
        show.timeNtDl = headStart;
        show.timeClose = SecondsUntilCloseButton(*source, request.placement);
        show.isHideBtClose = options.isHideBtClose;
        show.isAutoCloseWhenClick = true;
    } else {
        show.timeDelay += headStart / 1000.0f;
        screen.nameShowFullGift = source->NetName();
    }

    // The close comes after Show has returned, so afterClose holds its own copy of the request and
    // not a reference.
    const ShownAd ad{.isWaitAd = options.isWaitAd,
                     .isSetTimeFull = options.typeShowOnPlaying != FullOptions::kDuringPlayUnpaced,
                     .isImageReplacement = request.isReplaceimgtime,
                     .armsCloseWatch = !isDrawnByAdapter,
                     .afterClose = [this, request] { OfferSecondAd(request, true); }};
    if (!screen.Show(*source, request.placement, show, ad)) return false;

    // Set before Serve offers the second ad, as OfferSecondAd reads it from the member and not
    // from the request.
    isShowMultinativeFull = source->IsMultiNative();
    if (source->IsRewarded()) CountRewardedFormat();
    ads_.subCountShowFull();
    Report(*source, code, request.placement);
    return true;
}

// ---- Once it is shown

bool AdsHelper::Interstitials::Serve(const Request& request, int level) {
    // Everything below is for an ad that was taken; on false, Show clears the callback and loads.
    if (!showFullCircle(request, level)) return false;
    AdjustHelper::LogEvent(AdjustEventName::AdsFull);
    AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
    LogEventApi::Instance().LogAds(AdsTypeLog::Interstitial, request.placement);
    ads_.statuschekAdsFullOpenErr = kWatchArmed;
    // The first of two offers: this one goes up with the ad, the other is made by afterClose when
    // it closes.
    OfferSecondAd(request, false);
    ads_.fullScreen_->AddPoints(kInterstitial);
    CBShowFullGift.Raise(kInterstitial);
    return true;
}

void AdsHelper::Interstitials::Report(const FullSource& source, int code, Name placement) {
    FIRhelper::logEvent("show_ads_total");
    FIRhelper::logEvent("show_ads_full");
    if (const StepCode* format = StepCode::Find(code, StepCode::kFirstAd)) {
        FIRhelper::logEvent(Concat("show_ads_full_", format->eventSuffix));
    } else if (source.adapter.adsType > 0) {
        // Codes without an entry in the step table are reported by the number of their adapter's
        // type, if it has one.
        FIRhelper::logEvent(Concat("show_ads_full_", source.adapter.adsType));
    }
    ads_.fullScreen_->logCountTotal();
    if (IsSplash(placement)) FIRhelper::logEvent("show_ads_full_resume");
}

// Runs once as the ad is shown and once as it closes. The level comes from the manager, where Show
// left it, because the request does not carry one.
void AdsHelper::Interstitials::OfferSecondAd(const Request& request, bool atClose) {
    const FullOptions& options = request.options;
    ads_.secondAds_->Offer({.placement = request.placement,
                            .level = ads_.levelCurr4Full,
                            .isFull = true,
                            .atClose = atClose,
                            .isAllowed = options.isAllowShow2,
                            .isHideBtClose = options.isHideBtClose,
                            .isDuringPlay = options.typeShowOnPlaying >= FullOptions::kDuringPlay,
                            .isWaitAd = options.isWaitAd,
                            .ischecknumover = options.ischecknumover,
                            .followsMultiNative = isShowMultinativeFull});
}

// ---- The manager's entries

bool AdsHelper::showFull(Name placement, int level, AdCallBack cb, FullOptions options) {
    return interstitials_->Show(WithPlacementPrefix("full_", placement), level, std::move(cb), options);
}

bool AdsHelper::checkFullWillShow(Name placement, bool isSplash, int level, bool isShowOnPlaying, bool ischecknumover) {
    // The placement goes on without its prefix, because WouldShow hands it to isFull4Show, which
    // adds it.
    return interstitials_->WouldShow(placement, isSplash, level, isShowOnPlaying, ischecknumover);
}

bool AdsHelper::isFull4Show(Name placement, bool isAll) {
    const std::vector<int>& circle = currConfig->fullStepShowCircle;
    // Unless isAll is set, the fullStepShowRe codes count only when there is no circle. With a
    // circle of {20} and {10} behind it, a loaded 10 alone gives false.
    const std::vector<int> re = isAll || circle.empty() ? currConfig->fullStepShowRe : std::vector<int>();
    // A fresh Rotation is used, so that asking does not move the one that shows and loads go by.
    // The lists of level ranges are not looked at.
    return interstitials_->IsAnyLoaded(Rotation().Order(circle, re), WithPlacementPrefix("full_", placement));
}

bool AdsHelper::hasFullLoaded(Name placement, bool incluseImg) {
    const std::vector<int> codes = Rotation().Order(currConfig->fullStepShowCircle, currConfig->fullStepShowRe);
    // Without incluseImg, a loaded low-floor ad is not enough.
    return interstitials_->IsAnyLoaded(codes, WithPlacementPrefix("full_", placement), incluseImg);
}
