/*
 * Fills in the five tables that BannerWaterfall runs on, so that one algorithm can serve every
 * format. Each table pairs texts, event names and switches with plain function pointers: find and
 * all read the adapter's placement maps, while load, show and hide forward to the bridge. The
 * lambdas capture nothing, as they could not become function pointers otherwise. A field left out
 * takes its default from the struct, and that default is often a decision: no prefix silences the
 * trace, no slotCode keeps a kind out of the shared slot, and no destroy makes Destroy hide
 * instead.
 */
#include "game/ads_admob/banners/banner_kinds.h"

#include "engine/storage/settings.h"
#include "game/ads/ads_helper.h"
#include "game/ads/manager/step_codes.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"

namespace banner_kinds {
namespace {

using Placement = BannerKind::Placement;

constexpr int kUsualRefreshSeconds = 20;

// Looked up on each call, so the tables below can be built during static initialisation, before
// the bridge exists. It has to exist by the time one of their functions runs.
AdsAdmobMyBridge& Bridge() { return *AdsAdmobMyBridge::Instance; }

// The map is a template argument, so each instantiation is a stateless function whose address fits
// the table. The result is a snapshot of shared pointers: a loop over it survives changes to the
// map and keeps its placements alive.
template <auto placements>
std::vector<Placement> All(const AdsBase& adapter) {
    std::vector<Placement> all;
    for (const auto& [name, adpl] : adapter.*placements) all.push_back(adpl);
    return all;
}

template <AdsBase::BannerType type>
Placement FindBanner(AdsBase& adapter, const std::string& placement) {
    return adapter.getPlBanner(placement, type);
}

// Read at each show of the native banner, so a changed setting takes hold at the next show.
int RefreshSeconds() { return Settings::GetInt("cf_bnnt_refresh", kUsualRefreshSeconds); }

}  // namespace

// Trace puts the prefix before most texts, but loadBusy, hide, destroy and autoreload are written
// as they stand and so carry it themselves. The four slots of loadBusy take getPlacement,
// placement, isLoading and isloaded, in that order.
const BannerKind kPlain = {
    .format = PluginFormat::Banner,
    .word = "banner",
    .trace = {.prefix = "ads bn ",
              .tryLoad = " admobmy tryLoadBanner = ",
              .load = " admobmy loadBanner",
              .loadMissing = " admobmy loadBanner not pl",
              .loadBusy = "ads bn {0}-{1} admobmy loadBanner isLoading={2} isloaded={3}",
              .showMissing = " admobmy showBanner not pl",
              .showAsked = " admobmy showBanner pos=",
              .showBusy = " admobmy showBanner isprocess show dxCenter=",
              .showLoaded = " admobmy showBanner show pre loaded adsid=",
              .hide = "ads bn admobmy hideBanner",
              .destroy = "ads bn admobmy destroyBanner",
              .autoreload = "ads bn admobmy autoreload",
              .loaded = " admobmy OnBannerAdLoadedEvent",
              .loadedMissing = " admobmy OnBannerAdLoadedEvent not pl",
              .hideOther = " admobmy OnBannerAdLoadedEvent hide other",
              .failed = " admobmy OnBannerAdLoadFailedEvent=",
              .failedMissing = " admobmy not pl OnBannerAdLoadFailedEvent=",
              .failedLoading = " admobmy OnBannerAdLoadFailedEvent isloading=true",
              .impression = " admobmy OnBannerImpression",
              .impressionMissing = " admobmy OnBannerImpression not pl",
              .impressionHides = " admobmy OnBannerImpression ",
              .click = " admobmy OnBannerClick"},
    .paidKind = PaidKind::Banner,
    .counters = {"show_ads_bn", "show_ads_bn_nm_0"},
    .find = FindBanner<AdsBase::kPlainBanner>,
    .all = All<&AdsBase::dicPLBanner>,
    .load = [](auto& key, auto& id) { Bridge().loadBanner(key, id); },
    .show = [](auto& key, auto& layout, auto orien) { Bridge().showBanner(key, layout, orien); },
    .hide = [] { Bridge().hideBanner(); },
    .slotCode = ad_network::kAdmob,
};

// With timerNeedsRealShow off, the reload timer advances even while isRealShow is false.
const BannerKind kCollapsible = {
    .format = PluginFormat::Collapsible,
    .word = "banner_collapse",
    .paidKind = PaidKind::Collapsible,
    .counters = {"show_ads_bn", "show_ads_bn_cl_0"},
    .find = FindBanner<AdsBase::kCollapseBanner>,
    .all = All<&AdsBase::dicPLCl>,
    .load = [](auto& key, auto& id) { Bridge().loadBannerCl(key, id); },
    .show = [](auto& key, auto& layout, auto orien) { Bridge().showBannerCl(key, layout, orien); },
    .hide = [] { Bridge().hideBannerCl(); },
    .destroy = [] { Bridge().destroyBannerCl(); },
    .timerNeedsRealShow = false,
};

// The bridge takes no orientation for this kind, so show drops it. Since showRewindsCursor is off,
// showing an ad that has already loaded leaves the id cursor where it stands; a fresh load still
// begins at id 0.
const BannerKind kRect = {
    .format = PluginFormat::RectBanner,
    .word = "banner_rect",
    .trace = {.prefix = "ads rect ",
              .tryLoad = " admobmy tryLoadRectBanner",
              .load = " admobmy loadRectBanner",
              .loadMissing = " admobmy loadRectBanner not pl",
              .loadBusy = " admobmy loadRectBanner isProcessShow",
              .show = " admobmy showRectBanner",
              .showMissing = " admobmy showRectBanner not pl",
              .showBusy = " admobmy showRectBanner isprocess show dxCenter=",
              .showLoaded = " admobmy showRectBanner show pre loaded adsid=",
              .hide = "ads rect admobmy hideRectBanner",
              .destroy = "ads rect admobmy destroyRectBanner",
              .autoreload = "ads rect admobmy autoreload",
              .loaded = " admobmy OnBannerRectAdLoadedEvent",
              .loadedMissing = " admobmy OnBannerRectAdLoadedEvent not pl",
              .failed = " admobmy OnBannerRectAdLoadFailedEvent err=",
              .failedMissing = " admobmy OnBannerRectAdLoadFailedEvent not pl err=",
              .impression = " admobmy OnBannerRectImpression",
              .click = " admobmy OnBannerRectClick"},
    .paidKind = PaidKind::RectBanner,
    .counters = {"show_ads_bn", "show_ads_bn_rect_0"},
    .find = FindBanner<AdsBase::kRectBanner>,
    .all = All<&AdsBase::dicPLRect>,
    .load = [](auto& key, auto& id) { Bridge().loadBannerRect(key, id); },
    .show = [](auto& key, auto& layout, auto) { Bridge().showBannerRect(key, layout); },
    .hide = [] { Bridge().hideBannerRect(); },
    .showRewindsCursor = false,
    .reportsLoadOk = false,
    .countsShowTime = true,
};

// The return type of find is spelled out because a lambda turns into a function pointer only if
// the return types match.
const BannerKind kNative = {
    .format = PluginFormat::BannerNative,
    .word = "banner_native",
    .paidKind = PaidKind::NativeBanner,
    .counters = {"show_ads_nt", "show_ads_nt_bn"},
    .find = [](AdsBase& adapter, auto& placement) -> Placement { return adapter.getPlBnNt(placement); },
    .all = All<&AdsBase::dicPLBnNt>,
    .load = [](auto& key, auto& id) { Bridge().loadBnNt(key, id); },
    .show = [](auto& key, auto& layout, auto orien) { Bridge().showBnNt(key, layout, orien, RefreshSeconds()); },
    .hide = [] { Bridge().hideBnNt(); },
    .slotCode = step_code::kAdmobNative,
    .reloadsByAge = false,  // the plugin refreshes it
    .reportsStrayFailure = false,
};

// The orientation goes along with the load. The show pointer stays null, and BannerWaterfall::Show
// calls it without a check, so this kind needs a Show of its own.
const BannerKind kNativeCollapse = {
    .format = PluginFormat::CollapsibleNative,
    .word = "banner_collapse_native",
    .paidKind = PaidKind::NativeBanner,
    .counters = {"show_ads_nt", "show_ads_nt_cl"},
    .find = [](AdsBase& adapter, auto& placement) -> Placement { return adapter.getPlNtCl(placement); },
    .all = All<&AdsBase::dicPLNativeCl>,
    .load = [](auto& key, auto& id) { Bridge().loadNativeCl(key, id, AdsHelper::Instance->bnOrien); },
    .hide = [] { Bridge().hideNativeCl(); },
    .reportsLoadOk = false,
};

}  // namespace banner_kinds
