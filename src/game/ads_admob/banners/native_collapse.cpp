/*
 * Shows native ads in closable panels and swaps them with the banner. Serve adds its own handlers
 * for three plugin events after the base waterfall has set up its own. Open asks the plugin for a
 * panel; the Showed and Dismissed events then lead to OnOpened and OnClosed, which share a count
 * and a flag in AdsHelper to decide when the banner goes and returns.
 */
#include "game/ads_admob/banners/native_collapse.h"

#include "game/ads/ads_helper.h"
#include "game/ads_admob/ads_admob_my.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"

void NativeCollapse::Serve() {
    BannerWaterfall::Serve();
    On(PluginEvent::Showed, [this](const Placement& adpl, const AdNotice& notice) {
        if (adpl) OnOpened(static_cast<AdPlacementNative&>(*adpl));
        AdsHelper::onBnClCb(notice.placement, AD_SHOW);
    });
    On(PluginEvent::FailedToShow, [](const Placement& adpl, const AdNotice& notice) {
        if (adpl) adpl->isLoading = adpl->isloaded = false;
        AdsHelper::onBnClCb(notice.placement, AD_SHOW_FAIL);
    });
    On(PluginEvent::Dismissed, [this](const Placement& adpl, const AdNotice& notice) {
        if (adpl) OnClosed(static_cast<AdPlacementNative&>(*adpl));
        AdsHelper::onBnClCb(notice.placement, AD_CLOSE);
    });
}

void NativeCollapse::Preload(Name placement) {
    const Placement adpl = Find(placement);
    if (adpl && !adpl->isLoading && !adpl->isloaded) BeginLoad(adpl);
}

bool NativeCollapse::Open(Name placement, const BannerLayout& layout, bool isHideBtClose, const AdCallBack& cb) {
    const Placement adpl = Find(placement);
    if (!adpl) {
        Call(cb, AD_LOAD_FAIL);
        return false;
    }
    adpl->isShow = true;
    const bool closesOnClick = Ads().isNtclCloseWhenClick > 0;
    const bool accepted =
        AdsAdmobMyBridge::Instance->showNativeCl(adpl->placement, layout, isHideBtClose, closesOnClick);
    // A request that comes before its ad starts the load itself; Preload does nothing if one is
    // already under way.
    if (!adpl->isloaded) Preload(adpl->placement);
    return accepted;
}

void NativeCollapse::OnFilled(AdPlacementInView& adpl) {
    static_cast<AdPlacementNative&>(adpl).hasLoaded = true;
    adapter_.newIds.erase(kind_.format);
}

void NativeCollapse::OnOpened(AdPlacementNative& adpl) {
    AdsHelper& ads = Ads();
    // Counts a placement once per opening: a second Showed before its Dismissed finds
    // flagCountShow false and adds nothing.
    if (std::exchange(adpl.flagCountShow, false)) ++ads.ntclCountShowing;
    if (!ads.isShowBanner) return;
    ads.statusShowBannerAfterCloseNtCl = 1;
    ads.hideBanner(0, /*isOnlyBn*/ true);
}

void NativeCollapse::OnClosed(AdPlacementNative& adpl) {
    AdsHelper& ads = Ads();
    adpl.flagCountShow = true;
    // With two panels open the count is 2. The first close makes it 1 and stops here; the second
    // makes it 0, and the banner returns if OnOpened had hidden it.
    if (--ads.ntclCountShowing > 0 || ads.statusShowBannerAfterCloseNtCl != 1) return;
    ads.ntclCountShowing = ads.statusShowBannerAfterCloseNtCl = 0;
    ads.prebannerwhenCloseNtCl();
    adapter_.collapsible.AskForPlainBanner(ads.memPlacementBn, ads.bnPos);
}
