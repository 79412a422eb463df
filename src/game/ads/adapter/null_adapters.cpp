/*
 * Gives the adapters that have no network their few working parts: AdMob's placement dictionaries
 * and the refusals that need more than one line. InitAds fills the dictionaries for banners,
 * full-screen ads and gifts, from the manager's current configuration or from the adapter's own
 * ids. Because the configuration is read through advhelper, the manager must have created
 * currConfig before InitAds runs. Registering placements loads nothing; load requests are still
 * answered with a failure.
 */
#include "game/ads/adapter/null_adapters.h"

#include "base/log.h"
#include "base/text.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads/config/object_ads_cf.h"

namespace {

void RegisterOnly(AdPlacements<AdPlacementBanner>& dic, const std::string& ids) {
    auto record = std::make_shared<AdPlacementBanner>();
    record->placement = AdsBase::PLFullDefault;
    record->adECPM.listFromDstring(ids);
    dic = {{AdsBase::PLFullDefault, record}};
}

// Clearing first keeps placements of an earlier configuration from surviving a second
// registration. The configured text is added before the built-in one.
template <class Placement>
void Register(AdPlacements<Placement>& dic, const std::string& configured, const std::string& builtIn) {
    dic.clear();
    addAdPlacements(dic, configured, true);
    addAdPlacements(dic, builtIn, false);
}

}  // namespace

// The second-ad flag is recorded even though the show is refused; the callback is not answered.
bool NullAdapter::showFull(Name, const FullShow& show, AdCallBack) {
    isFull2 = show.isShow2;
    return false;
}

void AdsAdmob::InitAds() {
    initBanner();
    initFull();
    initGift();
    fullAdNetwork = giftAdNetwork = "admob";
}

// Without a callback there is nobody to answer, and the refusal is not logged either.
void AdsAdmob::RefuseBanner(std::string_view kind, Name placement, const AdCallBack& cb) {
    if (!cb) return;
    Log::Info(Concat("ads admob", adsType, " ", kind, " load ", placement, " not enable"));
    Refuse(cb);
}

void AdsAdmob::initBanner() {
    // Adapters with a nonzero type take one record each for plain and collapsible banners from
    // their own ids, and have no rect placements.
    if (adsType != 0) {
        RegisterOnly(dicPLBanner, bannerId);
        RegisterOnly(dicPLCl, bannerCollapseId);
        dicPLRect.clear();
        return;
    }
    const std::string logPrefix = Format("diror: ads admob{0} ", adsType);
    // While the manager's current banner placement is loading, none of the three dictionaries is
    // rebuilt, so the pending load keeps its record.
    if (const BannerPlacement shown = getPlBanner(advhelper->memPlacementBn, kPlainBanner); shown && shown->isLoading) {
        Log::Info(logPrefix + "bn initBanner waitReinitBanner isprocessing");
        return;
    }

    // Without configured placements there are no built-in ones either.
    auto registerKind = [&](auto& dic, std::string_view label, const std::string& configured,
                            const std::string& builtIn) {
        Log::Info(Concat(logPrefix, label, configured));
        Register(dic, configured, configured.empty() ? "" : builtIn);
    };
    const ObjectAdsCf& config = *advhelper->currConfig;
    registerKind(dicPLBanner, "bn adCfPlacementBanner=", config.adCfPlacementBanner, AdIdsConfig::AdmobPlBanner());
    registerKind(dicPLCl, "cl adCfPlacementCollapse=", config.adCfPlacementCollapse, AdIdsConfig::AdmobPlCl());
    registerKind(dicPLRect, "rect adCfPlacementRect=", config.adCfPlacementRect, AdIdsConfig::AdmobPlCl());
}

// A FormatError ends here after being logged, so InitAds still goes on to initGift. Unlike the
// banners, the built-in placements are registered even when the configured text is empty.
void AdsAdmob::initFull() try {
    const std::string& configured = advhelper->currConfig->adCfPlacementFull;
    Log::Info("ads admob init stepFloorECPMFull=" + configured);
    Register(dicPLFull, configured, AdIdsConfig::AdmobPlFullAll());
} catch (const FormatError& error) {
    Log::Info(Concat("diror: ads admob initFull ex=", error.what()));
}

void AdsAdmob::initGift() try {
    const std::string& configured = advhelper->currConfig->adCfPlacementGift;
    // Logged before parsing, so the text that caused an error stands just ahead of the error in
    // the log.
    Log::Info("ads admob init adCfPlacementGift=" + configured);
    Register(dicPLGift, configured, AdIdsConfig::AdmobPlGift());
} catch (const FormatError& error) {
    Log::Info(Concat("diror: ads admob initgift ex=", error.what()));
}

std::string AdsToponMe::appkey() { return platform::DeviceSetting("adapters.topOn.appkey"); }
std::string AdsToponMe::splashAdId() { return platform::DeviceSetting("adapters.topOn.splashAdId"); }

void AdsToponMe::loadGift(Name placement, AdCallBack) {
    // The lookup may fall back to gift_default; with no record there either, nothing is called.
    if (const FullPlacement adpl = getPlGift(placement)) FailPendingLoad(*adpl);
}
