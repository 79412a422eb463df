/*
 * Connects the Meta plugin's two full-screen native layouts to the shared waterfall code.
 * AdsOnCreate hands Serve the plugin's events, the rules and one kind per layout, whose lambdas
 * call the bridge. The first InitAds starts the plugin, then fills one placement table per layout
 * from the same nativeFullId and sends the click settings along.
 */
#include "game/ads_networks/meta/ads_fb_my.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads_networks/common/set_up.h"
#include "game/ads_networks/meta/ads_fb_my_bridge.h"

namespace {

constexpr auto kMediation = "fb";

AdsFbMyBridge& Bridge() { return *AdsFbMyBridge::Instance; }

// An id needs at least three characters: "ab" is refused, "abc" is tried.
const WaterfallRules kRules = {
    .mediation = kMediation,
    .acceptsId = [](std::string_view id) { return id.size() > 2; },
    .isSilentWithoutIds = true,
    .tracksShowing = true,
};

// The two layouts are reported alike.
FullScreenKind Layout(FullScreenKind kind) {
    kind.delay = FullScreenKind::Delay::Never;
    kind.paidKind = PaidKind::NativeFull;
    kind.counters = {"show_ads_full_imp", "show_ads_full_imp_1_nt"};
    kind.clickEvent = "show_ads_full_nt1_click";
    kind.secondAdClickEvent = "show_ads_full2_nt1_click";
    return kind;
}

const FullScreenKind kKinds[] = {
    Layout({
        .format = PluginFormat::NativeFull,
        .load = [](auto& adpl, auto& id) { Bridge().loadNativeFull(adpl.placement, id); },
        .show = [](auto& key, auto& how) { return Bridge().showNativeFull(key, how); },
    }),
    Layout({
        .format = PluginFormat::NativeIconFull,
        .load = [](auto& adpl, auto& id) { Bridge().loadNativeIcFull(adpl.placement, id); },
        .show = [](auto& key, auto& how) { return Bridge().showNativeIcFull(key, how); },
    }),
};

}  // namespace

void AdsAFbMy::AdsOnCreate() { Serve(AdsFbMyBridge::events, kRules, kKinds); }

void AdsAFbMy::InitAds() {
    isEnable = true;
    // Later calls still switch the adapter on, but they neither start the plugin again nor rebuild
    // the tables.
    if (!TakeFirstInit()) return;
    Bridge().Initialize();
    dicPLNtFull.clear();
    dicPLNtIcFull.clear();
    SetUp(dicPLNtFull, "diror: ads full nt fbmy init adCfPlacementNtFull=");
    SetUp(dicPLNtIcFull, "diror: ads full nt fbmy init adCfPlacementNtIcFull=");
    fullAdNetwork = kMediation;
}

// The try covers the whole body, so an exception in one layout is logged and the other is still
// set up.
void AdsAFbMy::SetUp(AdPlacements<AdPlacementFull>& dic, std::string_view logText) try {
    Log::Info(Concat(logText, nativeFullId));
    SetOnlyPlacement(dic, PLFullDefault, nativeFullId);
    setCfNtFull(Settings::GetText("mem_cf_ntfbfull_lic", "30,60,70,2,50"));
    setCfNtFullFbExcluse(StoredExclusionGrid());
} catch (const std::exception& error) {
    Log::Info(Concat("diror: ads full nt fbmy initNativeFull ex=", error.what()));
}

void AdsAFbMy::setCfNtFull(const std::string& scfntfullClick) {
    // Text that does not parse is dropped, and nothing is sent to the plugin.
    if (const auto rules = ParseClickRules(scfntfullClick)) Bridge().setCfNtFull(*rules);
}

void AdsAFbMy::setCfNtFullFbExcluse(const std::string& scf) {
    if (const auto grid = ParseExclusionGrid(scf)) Bridge().setCfNtFullFbExcluse(*grid);
}
