/*
 * Extends the waterfall with the expanding and closing of a collapsible banner and its replacement
 * by a plain one. Show remembers the layout and the placement's rule, and the plugin's events then
 * move the state along. Depending on that rule, closing resumes the reload timer, asks for a plain
 * banner or does neither. A second timer, advanced by CountToPlainBanner, can bring about the same
 * replacement.
 */
#include "game/ads_admob/banners/collapsible_banner.h"

#include <algorithm>

#include "game/ads/ads_helper.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/services/fir_helper.h"

void CollapsibleBanner::Serve() {
    BannerWaterfall::Serve();
    On(PluginEvent::Showed, [this](const Placement&, const AdNotice&) { OnExpanded(); });
    On(PluginEvent::Click, [this](const Placement&, const AdNotice&) { statusShowCl = kClicked; });
    On(PluginEvent::Dismissed, [this](const Placement& adpl, const AdNotice&) {
        if (adpl) OnClosed(*adpl);
    });
}

bool CollapsibleBanner::Show(Name placement, const BannerLayout& layout, const AdCallBack& cb) {
    // An unknown placement leaves the remembered values alone, as a later plain banner is built
    // from them.
    if (Find(placement)) {
        bnClWidth = static_cast<int>(layout.width);
        bnClDxCenter = layout.dxCenter;
        const AdCfPlacement* rule = Ads().getCfAdsPlacement(placement, -1);
        flagChangecl2Nm = rule ? rule->flagShow : kNothing;
    }
    return BannerWaterfall::Show(placement, layout, cb);
}

void CollapsibleBanner::Hide() {
    isShowingCollapse = false;
    BannerWaterfall::Hide();
}

void CollapsibleBanner::Destroy() {
    isShowingCollapse = false;
    BannerWaterfall::Destroy();
}

void CollapsibleBanner::OnFilled(AdPlacementInView& adpl) {
    // Set on every Loaded notice for a known placement, so that an expansion counts again after a
    // click.
    statusShowCl = kLoaded;
    BannerWaterfall::OnFilled(adpl);
}

void CollapsibleBanner::OnShownLoaded() {
    isShowingCollapse = true;
    if (tChangeCl2Nm.IsRunning()) tChangeCl2Nm.Start();
}

void CollapsibleBanner::OnLoadedWhileShown() {
    isShowingCollapse = true;
    // A running timer is left alone: at 12 seconds it stays there when a reload fills, whereas
    // showing a loaded ad sets it back to 0.
    if (!tChangeCl2Nm.IsRunning()) tChangeCl2Nm.Start();
}

void CollapsibleBanner::OnExhausted(const AdPlacementInView& adpl) {
    if (isShowingCollapse) return;
    // Read before hiding, because Hide clears isShow on every placement.
    const bool wasWanted = adpl.isShow;
    Ads().hideBannerCollapse();
    if (wasWanted) AskForPlainBanner(adpl.getPlacement, adpl.posBanner);
}

bool CollapsibleBanner::ExpansionStopsTimer() const { return Ads().currConfig->typeAutoReloadBannerCl == 0; }

void CollapsibleBanner::OnExpanded() {
    Ads().isBannerClExpand = true;
    // After a click the status is kClicked, so further expansions are not counted until another ad
    // loads.
    if (statusShowCl != kLoaded) return;
    ++StatusClViewShow;
    if (ExpansionStopsTimer()) reloadTimer_.Stop();
    FIRhelper::logEvent("show_ads_banner_cletr");
}

void CollapsibleBanner::OnClosed(const AdPlacementInView& adpl) {
    Ads().isBannerClExpand = false;
    // Closings may outnumber counted expansions, hence the floor at 0. With two open, the first
    // closing leaves 1 and the reload timer stays stopped; the second leaves 0 and may start it.
    StatusClViewShow = std::max(StatusClViewShow - 1, 0);
    if (flagChangecl2Nm == kResumeTimer && ExpansionStopsTimer() && StatusClViewShow == 0) reloadTimer_.Start();
    if (flagChangecl2Nm == kPlainBanner) ChangeToPlainBanner(adpl);
}

void CollapsibleBanner::CountToPlainBanner() {
    const int limit = Ads().currConfig->timeChangeCl2Banner;
    if (flagChangecl2Nm != kPlainBanner || !tChangeCl2Nm.Counts(limit)) return;
    const Placement adpl = Find(Ads().memPlacementBn);
    // Reaches stands last, so time counts only while isRealShow holds.
    if (adpl && adpl->isRealShow && tChangeCl2Nm.Reaches(limit)) {
        ChangeToPlainBanner(*adpl);
    }
}

void CollapsibleBanner::ChangeToPlainBanner(const AdPlacementInView& adpl) {
    tChangeCl2Nm.Stop();
    reloadTimer_.Stop();
    Ads().hideBannerCollapse();
    using enum AD_BANNER_POS;
    // Every position but TOP becomes BOTTOM here, while OnExhausted passes the position on
    // unchanged.
    AskForPlainBanner(adpl.getPlacement, adpl.posBanner == TOP ? TOP : BOTTOM);
}

void CollapsibleBanner::AskForPlainBanner(Name placement, AD_BANNER_POS pos) const {
    Ads().showBanner({.placement = placement,
                      .location = pos,
                      .orien = Ads().bnOrien,
                      .width = bnClWidth,
                      .maxH = Ads().bnMaxH,
                      .dxCenter = bnClDxCenter});
}
