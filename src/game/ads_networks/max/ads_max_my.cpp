/*
 * Sets up the adapter for open ads and native full-screen ads that run through AdsMaxMyBridge. The
 * loading and showing are left to the base class, which gets the bridge's events and two tables
 * through Serve: kRules for how requests behave and kKinds for which bridge calls each ad kind
 * uses. Creation hooks up the events, then AtStart fills the placements and queues the start of
 * the plugin.
 */
#include "game/ads_networks/max/ads_max_my.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads_networks/common/set_up.h"
#include "game/ads_networks/max/ads_max_my_bridge.h"
#include "game/services/fir_helper.h"
#include "platform/device.h"

namespace {

constexpr auto kMediation = "max";
constexpr float kSecondsBeforeStart = 2;
// The default text in InitAds holds the first five of these numbers; the sixth is given only here.
constexpr ClickRules kClickFallbacks = {30, 50, 60, 2, 10, 1};

// Instance is used without a check, so the bridge must exist by AtStart. AdsOnCreate needs only
// its static events.
AdsMaxMyBridge& Bridge() { return *AdsMaxMyBridge::Instance; }

void ReportRevenue(PaidKind, const AdNotice& paid) {
    FIRhelper::logEventAdsPaidMax(paid.adsId, paid.adsId, paid.adNet, paid.format, paid.value, "", paid.netPlacement);
}

const WaterfallRules kRules = {
    .mediation = kMediation,
    .acceptsId = [](std::string_view id) { return id.size() > 2; },
    .isSilentWithoutIds = true,
    .startsWithNewIds = true,
    .showDropsCallback = true,
    .clickNamesId = true,
    .reportRevenue = ReportRevenue,
};

// Both kinds raise show_ads_full_imp, which gives a common total, and each adds a counter of its
// own.
const FullScreenKind kKinds[] = {
    {
        .format = PluginFormat::AppOpen,
        .load = [](auto& adpl, auto& id) { Bridge().loadOpenAd(adpl.placement, id); },
        .show = [](auto& key, auto&) { return Bridge().showOpenAd(key); },
        .delay = FullScreenKind::Delay::Brief,
        .loadNamesNetwork = true,
        .counters = {"show_ads_full_imp", "show_ads_full_imp_6_oad"},
    },
    {
        .format = PluginFormat::NativeFull,
        .load = [](auto& adpl, auto& id) { Bridge().loadNativeFull(adpl.placement, id); },
        .show = [](auto& key, auto& how) { return Bridge().showNativeFull(key, how); },
        .counters = {"show_ads_full_imp", "show_ads_full_imp_6_nt"},
        .clickEvent = "show_ads_full_nt6_click",
        .secondAdClickEvent = "show_ads_full2_nt6_click",
    },
};

}  // namespace

void AdsMaxMy::AdsOnCreate() { Serve(AdsMaxMyBridge::events, kRules, kKinds); }

void AdsMaxMy::AtStart() {
    InitAds();
    // The plugin's start is still two seconds away, so the test devices are set before it.
    Bridge().setTestDevices(platform::DeviceSetting("adapters.max.testDevice"));
}

void AdsMaxMy::InitAds() {
    isEnable = true;
    if (!TakeFirstInit()) return;
    AdsProcessCB::Instance().Enqueue(Bind(this, [] { Bridge().Initialize(); }), kSecondsBeforeStart);
    dicPLOpenAd.clear();
    dicPLNtFull.clear();
    // Each placement has its own try, so a failure in one is logged and the other is still set up.
    try {
        SetOnlyPlacement(dicPLOpenAd, PLOpenDefault, nativeId);
    } catch (const std::exception& error) {
        Log::Info(Concat("diror: maxmy init open ex=", error.what()));
    }
    try {
        SetOnlyPlacement(dicPLNtFull, PLFullDefault, nativeFullId);
        setCfNtFull(Settings::GetText("mem_cf_ntfull_lic", "30,50,60,2,10"));
    } catch (const std::exception& error) {
        Log::Info(Concat("diror: maxmy init full nt ex=", error.what()));
    }
    fullAdNetwork = giftAdNetwork = kMediation;
}

void AdsMaxMy::setCfNtFull(const std::string& scfntfullClick) {
    // Text that yields no rules leaves the bridge with those it had.
    if (const auto rules = ParseClickRules(scfntfullClick, kClickFallbacks)) Bridge().setCfNtFull(*rules);
}
