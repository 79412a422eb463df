/*
 * Serves interstitials alone, through a bridge separate from the main adapter's. Creation
 * registers the rules and the single kind, and the start then fills dicPLFull from a saved text
 * and the built-in one. A later call of initIdLow merges a newer text into the same dictionary
 * without clearing it.
 */
#include "game/ads_admob/ads_admob_my_low.h"

#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads_admob/admob.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"
#include "game/ads_networks/common/set_up.h"

namespace {

AdsAdmobMyLowBridge& Bridge() { return *AdsAdmobMyLowBridge::Instance; }

const WaterfallRules kRules = {
    .mediation = admob::kMediation,
    .acceptsId = admob::IsOwnId,
    .showDropsCallback = true,
    .reportRevenue = admob::ReportRevenue,
};

const FullScreenKind kKinds[] = {{
    .format = PluginFormat::Interstitial,
    .load = [](auto& adpl, auto& id) { Bridge().loadFull(adpl.placement, id); },
    .show = [](auto& placement, auto&) { return Bridge().showFull(placement); },
    .clear = [](auto& placement) { Bridge().clearCurrFull(placement); },
    .reportsHighPriority = true,
    .counters = {"show_ads_full_imp", "show_ads_full_imp_10"},
}};

}  // namespace

void AdsAdmobMyLow::AdsOnCreate() { Serve(AdsAdmobMyLowBridge::events, kRules, kKinds); }

void AdsAdmobMyLow::AtStart() {
    // With nothing saved, the built-in text stands in, and initIdLow then gives the same text to
    // both of its merges.
    initIdLow(Settings::GetText("mem_ad_placement_low", AdIdsConfig::AdmobPlFullImg()));
    fullAdNetwork = giftAdNetwork = admob::kMediation;
}

// The handler covers the whole body. A FormatError is logged and goes no further, and placements
// merged before it stay; an exception of another type still reaches the caller.
void AdsAdmobMyLow::initIdLow(const std::string& slid) try {
    Log::Info("diror: ads full admobmyLow init ids=" + slid);
    addAdPlacements(dicPLFull, slid, true);
    addAdPlacements(dicPLFull, AdIdsConfig::AdmobPlFullImg(), false);
    // Comes last, so that it works on the dictionary as both merges left it.
    if (const int kept = AddSecondAdTwin(dicPLFull, slid); kept > 0) {
        Log::Info(Concat("ads full admobmy init pl=2.count=", kept));
    }
} catch (const FormatError& error) {
    Log::Info(Concat("diror: ads full admobmyLow initFull ex=", error.what()));
}
