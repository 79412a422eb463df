/*
 * Binds the adapter to the AdMob plugin's bridge. A table gives each full-screen format its own
 * load and show calls, and AdsOnCreate hands it to Serve along with the rules that all of them
 * share. The banners are objects of their own, served at the same moment, and some of them are
 * counted towards a reload on each frame. The remaining methods turn remote setting texts into
 * values for the bridge.
 */
#include "game/ads_admob/ads_admob_my.h"

#include "game/ads/ads_helper.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads_admob/admob.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"
#include "game/ads_networks/common/set_up.h"

namespace {

using Delay = FullScreenKind::Delay;

constexpr int kFallbackCollapseRows = 6;
constexpr int kFallbackLevelFlick = 2;

// Looked up anew at each call, so the tables below can be built before the instance exists. It has
// to exist by the time one of their functions runs.
AdsAdmobMyBridge& Bridge() { return *AdsAdmobMyBridge::Instance; }

const WaterfallRules kRules = {
    .mediation = admob::kMediation,
    .acceptsId = admob::IsOwnId,
    .startsWithNewIds = true,
    .tracksShowing = true,
    .reportRevenue = admob::ReportRevenue,
};

// The three layouts of a native ad are reported alike.
FullScreenKind Native(FullScreenKind kind, std::string secondAdClickEvent = "show_ads_full2_nt_click") {
    // These four fields are overwritten whatever the entry holds, so an entry brings only its
    // format, its calls and its delay. A layout that reports the click on a second ad under
    // another event passes that event as the argument, as the multi-ad layout does to use one
    // event for both.
    kind.paidKind = PaidKind::NativeFull;
    kind.counters = {"show_ads_full_imp", "show_ads_full_imp_0_nt"};
    kind.clickEvent = "show_ads_full_nt_click";
    kind.secondAdClickEvent = std::move(secondAdClickEvent);
    return kind;
}

// The entries differ in more than their calls. Only the interstitial and the rewarded ad have a
// clear function, and the rewarded ad alone skips the id test. The native layouts use the second
// argument of show, which carries the display options, while the other formats ignore it.
const FullScreenKind kKinds[] = {
    {
        .format = PluginFormat::Interstitial,
        .load = [](auto& adpl, auto& id) { Bridge().loadFull(adpl.placement, id); },
        .show = [](auto& key, auto&) { return Bridge().showFull(key); },
        .clear = [](auto& key) { Bridge().clearCurrFull(key); },
        .reportsHighPriority = true,
        .counters = {"show_ads_full_imp", "show_ads_full_imp_0"},
    },
    {
        .format = PluginFormat::Rewarded,
        .load = [](auto& adpl, auto& id) { Bridge().loadGift(adpl.placement, id); },
        .show = [](auto& key, auto&) { return Bridge().showGift(key); },
        .clear = [](auto& key) { Bridge().clearCurrGift(key); },
        .skipsIdTest = true,
        .reportsHighPriority = true,
        .paidKind = PaidKind::Rewarded,
        .counters = {"show_ads_reward_imp", "show_ads_reward_imp_0"},
    },
    {
        .format = PluginFormat::RewardedInterstitial,
        .load = [](auto& adpl, auto& id) { Bridge().loadFullRwInter(adpl.placement, id); },
        .show = [](auto& key, auto&) { return Bridge().showFullRwInter(key); },
        .paidKind = PaidKind::Rewarded,
        .counters = {"show_ads_full_rwin_imp_0"},
    },
    {
        .format = PluginFormat::RewardedAsInterstitial,
        .load = [](auto& adpl, auto& id) { Bridge().loadFullRwRw(adpl.placement, id); },
        .show = [](auto& key, auto&) { return Bridge().showFullRwRw(key); },
        .paidKind = PaidKind::Rewarded,
        .counters = {"show_ads_full_rwrw_imp_0"},
    },
    {
        .format = PluginFormat::AppOpen,
        .load = [](auto& adpl, auto& id) { Bridge().loadOpenAd(adpl.placement, id); },
        .show = [](auto& key, auto&) { return Bridge().showOpenAd(key); },
        .delay = Delay::Brief,
        .paidKind = PaidKind::AppOpen,
        .counters = {"show_ads_full_imp", "show_ads_full_imp_0_oad"},
    },
    Native({
        .format = PluginFormat::NativeFull,
        .load = [](auto& adpl, auto& id) { Bridge().loadNativeFull(adpl.placement, id); },
        .show = [](auto& key, auto& how) { return Bridge().showNativeFull(key, how); },
        .delay = Delay::Never,
    }),
    Native({
        .format = PluginFormat::NativeIconFull,
        .load = [](auto& adpl, auto& id) { Bridge().loadNativeIcFull(adpl.placement, id); },
        .show = [](auto& key, auto& how) { return Bridge().showNativeIcFull(key, how); },
        .delay = Delay::Never,
    }),
    Native({
               .format = PluginFormat::MultiNativeFull,
               .load = [](auto& adpl, auto& id) { Bridge().loadMultiNtFull(adpl.placement, id, adpl.isAddCondition); },
               .show = [](auto& key, auto& how) { return Bridge().showMultiNtFull(key, how.allIn1, how.timeClose); },
           },
           "show_ads_full_nt_click"),
};

}  // namespace

// A banner object added to the class needs its own Serve call here. The native pool has none
// because it works without the plugin.
void AdsAdmobMy::AdsOnCreate() {
    Serve(AdsAdmobMyBridge::events, kRules, kKinds);
    plainBanner.Serve();
    rectBanner.Serve();
    bannerNative.Serve();
    collapsible.Serve();
    nativeCollapse.Serve();
}

void AdsAdmobMy::EachFrame() {
    // The periods are read from the current config on each frame, so a changed value counts from
    // the next frame on. The plain and the rect banner share one period, and the collapsible has
    // its own. The native banner and the native collapse are not counted here.
    const AdsHelper& ads = *advhelper;
    plainBanner.CountToReload(ads.memPlacementBn, ads.currConfig->timeAutoReloadBanner);
    collapsible.CountToPlainBanner();
    collapsible.CountToReload(ads.memPlacementCl, ads.currConfig->timeAutoReloadBannerCl);
    rectBanner.CountToReload(ads.memPlacementRect, ads.currConfig->timeAutoReloadBanner);
}

bool AdsAdmobMy::showBanner(Name placement, Layout layout, bool highP, AdCallBack cb) {
    // Show takes no priority argument, so the flag is set first and whatever Show sets off already
    // finds the new value.
    isShowHighPriorityBanner = highP;
    return plainBanner.Show(placement, layout, cb);
}

bool AdsAdmobMy::showNative(Name placement, View ad, bool isRefresh, AdCallBack cb) {
    nativePool.Show(placement, ad, isRefresh, cb);
    return false;  // the outcome is for the callback alone
}

void AdsAdmobMy::setCfNtFull(const std::string& scfntfullClick) {
    // A text that does not parse never reaches the bridge, so the rules set earlier stay in force.
    if (const auto rules = ParseClickRules(scfntfullClick)) Bridge().setCfNtFull(*rules);
}

void AdsAdmobMy::setCfNtFullFbExcluse(const std::string& scf) {
    if (const auto grid = ParseExclusionGrid(scf)) Bridge().setCfNtFullFbExcluse(*grid);
    // The other adapter, if there is one, is handed the raw text whether or not it parsed here.
    if (advhelper->adsFb) advhelper->adsFb->setCfNtFullFbExcluse(scf);
}

void AdsAdmobMy::setCfNtClFbExcluse(const std::string& scf) {
    const std::vector<std::string> fields = Split(scf, ';');
    // The fourth field is read below, so a text of three, such as "6;5;0", is dropped whole. A
    // fourth field that is not a number does not stop the call: the level then falls back to 2.
    if (fields.size() < 4) return;
    Bridge().setCfNtClFbExcluse(*ParseExclusionGrid(scf, kFallbackCollapseRows),
                                TryParseInt(fields[3]).value_or(kFallbackLevelFlick));
}

// Only 1 reaches the bridge as true. Any other number, 0 and 2 alike, gives false.
void AdsAdmobMy::setTypeBnnt(int flagShowBnntMedia) { Bridge().setTypeBnnt(flagShowBnntMedia == 1); }
