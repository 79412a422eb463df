// Loading the next interstitial: the networks are asked in the order in which the next show will try them.

#include "game/ads/config/object_ads_cf.h"
#include "game/ads/manager/interstitials.h"
#include "game/ads/manager/removal.h"
#include "game/ads/manager/second_ads.h"
#include "game/ads/manager/step_lists.h"

namespace {

// First-open modes repeat in blocks of twenty.
bool SplashUsesConfiguredNetworks(int mode) { return mode % 20 > 1; }
// Both modes also pass the test above (4 % 20 and 24 % 20 are 4), so these first opens load the
// configured networks and the native ad.
bool SplashUsesNative(int mode) { return mode == 4 || mode == 24; }

}  // namespace

void AdsHelper::loadFull4ThisTurn(Name placement, int level, FullLoadOptions options, AdCallBack cb) {
    interstitials_->Load(WithPlacementPrefix("full_", placement), level, options, std::move(cb));
}

// Remembers one caller at a time: a new load forgets the callback of the one before, even when
// MayLoad then refuses. The level matters to the limits and to the choice of lists, while the
// low-floor and native loads run beside the circle and do not answer cb.
void AdsHelper::Interstitials::Load(Name placement, int level, FullLoadOptions options, AdCallBack cb) {
    if (!ads_.isinitCall) return;
    _cbFullLoad = nullptr;
    if (!MayLoad(level, options)) return Call(cb, AD_LOAD_FAIL);

    _cbFullLoad = std::move(cb);
    const ObjectAdsCf& config = *ads_.currConfig;
    StepLists& lists = *ads_.lists_;
    if (config.fullStepShowCircle.empty() && config.fullStepShowRe.empty()) lists.initListFull();
    lists.idxFullShowCircle.Fit(config.fullStepShowCircle.size());
    // The configured circle sets the number of tries even where a level range has lists of its own.
    loadCursor_.Begin(lists.idxFullShowCircle, config.fullStepShowCircle.size(), config.fullStepShowRe.size());

    // The bits of typeImg ask for single sources. Any value above 0 ends the load before the
    // circle, the rewarded formats and the second ads.
    if (options.typeImg & FullLoadOptions::kNative) LoadNative(placement);
    const bool loadsLowFloor =
        ((options.typeImg & FullLoadOptions::kLowFloor) || options.isSplash) && ads_.adsAdmobMyLower;
    if (loadsLowFloor) ads_.adsAdmobMyLower->loadFull(placement, {});
    if (options.typeImg > 0) return;

    const bool isFirstOpen = placement == AdsBase::PLFullSplash;
    // Modes 0, 1, 20 and 21 leave a first open without the configured networks: 21 % 20 is 1,
    // while 22 % 20 is 2 and passes.
    if (!isFirstOpen || SplashUsesConfiguredNetworks(ads_.isNewlogFirtOpen)) {
        loadFullCircle(placement, level);
        checkLoadLogicFullRw(placement);
    }
    const bool loadsSecond = placement != AdsBase::PLFullResume && ads_.secondAds_->LoadAhead(placement, level, true);
    // Native is the fallback when neither the low-floor ad nor a second ad is being loaded; modes
    // 4 and 24 want it in any case.
    if ((!loadsLowFloor && !loadsSecond) || (isFirstOpen && SplashUsesNative(ads_.isNewlogFirtOpen)))
        LoadNative(placement);
}

bool AdsHelper::Interstitials::MayLoad(int level, FullLoadOptions options) {
    FullScreen& screen = *ads_.fullScreen_;
    if (kFullLoadGate.IsClosed(ads_)) return false;
    // The 1 stands for the request still to come, which Admit will count. If every third request
    // shows, a count of 2 lets the load through, just ahead of the request that may use it.
    if (options.ischecknumover && !options.isSplash && screen.deltaloverCountFull + 1 < EveryNth(level)) return false;
    // Loads begin halfway to the first show.
    const bool isTime = 2 * screen.SinceFirstLaunch() >= ads_.currConfig->fullTimeStart;
    // A splash skips the start time, session and level, but not the daily allowance.
    return (options.isSplash || (isTime && HasStarted(level))) && screen.countFullShowOfDay.Left() > 0;
}

void AdsHelper::Interstitials::LoadNative(Name placement) {
    if (!ads_.adsAdmobMy) return;
    ads_.fullScreen_->SourceOf(*ads_.adsAdmobMy, StepCode::Find(step_code::kAdmobNative)).Load(placement);
}

// Tries one code per call and calls itself for the next after a failure. The place in the lists is
// kept in loadCursor_, which Load must have begun; when it runs out, the caller is told of the
// failure.
void AdsHelper::Interstitials::loadFullCircle(Name placement, int level) {
    const ObjectAdsCf& config = *ads_.currConfig;
    const StepLevelShowfull* ranged = LevelLists(level);
    const std::optional<int> code = ranged ? loadCursor_.Next(ranged->fullStepShowCircle, ranged->fullStepShowRe)
                                           : loadCursor_.Next(config.fullStepShowCircle, config.fullStepShowRe);
    if (!code) return CallOnce(_cbFullLoad, AD_LOAD_FAIL);

    ads_.level4ApplovinFull = level;
    std::optional<FullSource> source = Source(*code);
    // A code without an adapter costs one try and passes the turn on.
    if (!source) return loadFullCircle(placement, level);
    // A mediator's rewarded ads are loaded by the rewarded side.
    if (source->format == FullFormat::Rewarded) source->format = FullFormat::Plain;
    source->Load(placement, Bind(ads_, [this, placement, level](AD_State state) {
                     state == AD_LOAD_OK ? CallOnce(_cbFullLoad, AD_LOAD_OK) : loadFullCircle(placement, level);
                 }));
}
