/*
 * Brings the ad manager up and starts the networks it drives. AtCreation claims the single
 * instance, fills the table of adapters by network id and loads the stored configuration; AtStart
 * then rebuilds the step lists and goes through wrapperInitAds to initAds. That initializes the
 * adapters once and starts loadStart, which spaces out the first loads. Other code reaches an
 * adapter through getAdsFromId, which hides the disabled ones, while work meant for all of them
 * goes through Adapters.
 */
#include "game/ads/ads_helper.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads/manager/banners.h"
#include "game/ads/manager/interstitials.h"
#include "game/ads/manager/removal.h"
#include "game/ads/manager/rewarded_ads.h"
#include "game/ads/manager/second_ads.h"
#include "game/ads/manager/step_lists.h"
#include "game/services/analytics/apps_flyer_helper_script.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/settings/game_res.h"

namespace {

// In seconds.
constexpr float kLongestWaitForNetworks = 7;
// Delay between asking for tracking permission and calling initAds. If initAds has run by then,
// the late call does nothing.
constexpr float kLongestWaitForTracking = 10;
// The first loads are spread out, so that they do not slow the start.
constexpr float kBeforeSplashLoad = 0.2f;
constexpr float kBeforeFullLoad = 2.1f;
constexpr float kBeforeGiftLoad = 2;
constexpr float kBeforeLateInit = 0.5f;

}  // namespace

// Except for Removal, the parts receive the manager while it is still being built, so their
// constructors must not use parts that are created later.
AdsHelper::AdsHelper()
    : removal_(std::make_unique<Removal>()),
      lists_(std::make_unique<StepLists>(*this)),
      banners_(std::make_unique<Banners>(*this)),
      fullScreen_(std::make_unique<FullScreen>(*this)),
      interstitials_(std::make_unique<Interstitials>(*this)),
      secondAds_(std::make_unique<SecondAds>(*this)),
      rewarded_(std::make_unique<RewardedAds>(*this)) {}

// Defined here because destroying the unique_ptr members needs the complete types that this file
// includes.
AdsHelper::~AdsHelper() = default;

// ---- Life cycle

void AdsHelper::AtCreation() {
    // A second manager stops here with no adapters registered, and AtStart turns it away by the
    // same test.
    if (Instance) return;
    Instance = this;
    RegisterAdapters();

    // Writes back the value just read, so the key exists afterwards and the count is unchanged.
    Settings::SetInt("key_count_open_game", Settings::GetInt("key_count_open_game"));
    useNativeCollapse = Settings::GetInt("cf_use_native_cl", 1);
    isNtclCloseWhenClick = Settings::GetInt("cf_ntcl_clos_w_click");
    // Has to exist before the adapters are initialized, since AdMob's registration dereferences
    // it.
    currConfig = std::make_shared<ObjectAdsCf>();
    currConfig->loadFromPlayerPrefs();

    setIsAdsShowing(false);
    fullScreen_->BeginSession();
    if (isRemoveAds()) GameHelper::setRemoveAds4OpenAds(true);
}

void AdsHelper::AtStart() {
    if (Instance != this) return;
    fullScreen_->checkTotalShowGiftFull();
    // Remote configuration stores its value under "cf_open_newlogicn", so that one lasts for its own run only.
    isNewlogFirtOpen = Settings::GetInt("cf_open_newlogic");
    lists_->checkSpecialCon(true);
    lists_->RebuildAll();
    const Ref<AppsFlyerHelperScript> attribution = AppsFlyerHelperScript::Instance;
    // The stored value counts only when attribution is present and reports the source "ir";
    // otherwise the status is 0.
    statusLogicIron = attribution && attribution->checkSameSource("ir") ? Settings::GetInt("mem_cf_login_iron") : 0;

    wrapperInitAds();
    // Marks the manager ready after 7 seconds even if no network has reported, so waiting banners
    // are not held back longer.
    After(kLongestWaitForNetworks, [this] { onAdsInitSuc(); });
    checkRemoveAdsInterval();
    GameHelper::cfCheckAdErr(Settings::GetInt("cf_check_ad_err") == 1);
}

void AdsHelper::EachFrame() {
    if (removal_->HasExpired()) ResetAdsTime();
}

// An armed watch moves to the background state on pause and to idle on the return. A resume
// without that pause leaves it armed, and an idle watch is not touched.
void AdsHelper::AtPause(bool paused) {
    int& watch = statuschekAdsFullCloseErr;
    if (paused && watch == kWatchArmed) watch = kWatchInBackground;
    if (!paused && watch == kWatchInBackground) watch = kWatchIdle;
}

// ---- The networks

void AdsHelper::RegisterAdapters() {
    using namespace ad_network;
    if (adsAdmob) listAds[kAdmob] = adsAdmobMy;
    // Stored even when null, so readers of the table must test the adapter as well as the key.
    listAds[kMeta] = adsFb;
    const std::pair<int, Ref<AdsBase>> optional[] = {
        {kAdmobLow, adsAdmobMyLower}, {kLevelPlay, adsIron},    {kMax, adsApplovinMax}, {kMaxCustom, adsApplovinMaxMy},
        {kMaxLow, adsApplovinMaxLow}, {kMyTarget, adsMyTarget}, {kYandex, adsMyYandex}, {kTopOn, adsToponMe},
    };
    for (const auto& [network, adapter] : optional) {
        if (adapter) listAds[network] = adapter;
    }
}

// Returns a separate list of plain pointers, disabled adapters included. The pointers do not own
// anything, so the list is for immediate use.
std::vector<AdsBase*> AdsHelper::Adapters() const {
    std::vector<AdsBase*> adapters;
    for (const auto& [network, adapter] : listAds) {
        if (adapter) adapters.push_back(adapter.Get());
    }
    return adapters;
}

// Accepts a step code, which is translated to its network, or a network id as it is. The result is
// null for an unknown or disabled network, so callers have to check it.
AdsBase* AdsHelper::getAdsFromId(int code) const {
    const StepCode* alias = StepCode::Find(code);
    const Ref<AdsBase> adapter = ValueOr(listAds, alias ? alias->network : code);
    return adapter && adapter->isEnable ? adapter.Get() : nullptr;
}

void AdsHelper::wrapperInitAds() {
    if (GameHelper::isRequestIDFA()) {
        GameHelper::requestIDFA();
        After(kLongestWaitForTracking, [this] { initAds(); });
    } else {
        initAds();
    }
    if (adsAdmobMyLower && isShowOpenAds(true) > 0 && !isRemoveAds()) {
        // The closure holds its own reference to the adapter. The empty callback means that nobody
        // is told how this load ends.
        const auto load = [lowFloor = adsAdmobMyLower] { lowFloor->loadFull(AdsBase::PLFullSplash, {}); };
        AdsProcessCB::Instance().Enqueue(Bind(adsAdmobMyLower, load), kBeforeSplashLoad);
    }
}

Routine AdsHelper::waitIosInitAds() {
    co_await Seconds(kBeforeLateInit);
    // Instance is read again after the wait, because the manager may have gone or changed in the
    // meantime.
    if (Instance) Instance->wrapperInitAds();
}

void AdsHelper::initAds() {
    // The exchange sets the flag and returns its old value, so the first call passes and later
    // ones leave, whichever path they come from.
    if (std::exchange(isinitCall, true)) return;
    // Adapters register their placements here, ahead of the first loads that look them up.
    for (AdsBase* adapter : Adapters()) adapter->InitAds();
    Start(loadStart());
}

// The waits add up: app-open ads are requested after 0.2 seconds, the full-screen ad after 2.3 and
// the gift after 4.3. Switching off the full-screen load does not bring the gift forward.
Routine AdsHelper::loadStart() {
    co_await Seconds(kBeforeSplashLoad);
    if (isShowOpenAds(true) > 0) GameHelper::loadAppOpenAdFull4First();
    co_await Seconds(kBeforeFullLoad);
    if (isFullLoadStart) loadFull4ThisTurn(AdsBase::PLFullSplash, GameRes::GetLevel(), {.ischecknumover = false});
    if (!isGiftLoadStart) co_return;
    co_await Seconds(kBeforeGiftLoad);
    loadGift4ThisTurn(AdsBase::PLGiftDefault, GameRes::GetLevel());
}

void AdsHelper::onAdsInitSuc() {
    // Set before the replay, so that banners requested again find the manager ready.
    isInitSuc = true;
    banners_->ReplayWaiting();
}

void AdsHelper::clearCurrAds(Name placement) {
    for (AdsBase* adapter : Adapters()) {
        adapter->clearCurrFull(placement);
        adapter->clearCurrGift(placement);
    }
}

// ---- The adapters' log

void AdsHelper::onAdLoad(Name placement, Name adFormat, Name adUnitId, Name mediation) {
    Log::Info(Concat("diror: ads onAdLoad ", mediation, " ", adFormat, " pl=", placement, " id=", adUnitId));
}

void AdsHelper::onAdLoadResult(Name placement, Name adFormat, Name adUnitId, Name mediation, Name adNetwork,
                               bool loadResult) {
    Log::Info(Format("diror: ads onAdLoadResult {0} {1} pl={2} id={3} net={4} loadResult={5}", mediation, adFormat,
                     placement, adUnitId, adNetwork, loadResult));
}

// Takes the unit id before the format, the reverse of onAdLoad and onAdLoadResult. Both are
// strings, so swapped arguments would compile and merely log wrongly.
void AdsHelper::onAdImpresstion(Name placement, Name adUnitId, Name adFormat, Name mediation, Name adNetwork,
                                float revalue) {
    Log::Info(Format("diror: ads onAdImpresstion {0} {1} pl={2} id={3} net={4} va={5}", mediation, adFormat, placement,
                     adUnitId, adNetwork, revalue));
}

void AdsHelper::onAdClick(Name placement, Name adFormat, Name mediation, Name adNetwork) {
    Log::Info(Concat("diror: ads onAdClickAd ", mediation, " ", adFormat, " pl=", placement, " net=", adNetwork));
}
