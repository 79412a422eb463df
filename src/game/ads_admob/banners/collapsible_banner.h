// A banner that the player can expand and close again. It gives way to a plain banner when it finds no ad, and after a
// close if its placement's rule says so.
#pragma once

#include "game/ads_admob/banners/banner_waterfall.h"

class CollapsibleBanner : public BannerWaterfall {
public:
    explicit CollapsibleBanner(AdsAdmobMy& adapter) : BannerWaterfall(adapter, banner_kinds::kCollapsible) {}

    void Serve() override;
    bool Show(Name placement, const BannerLayout& layout, const AdCallBack& cb) override;
    void Hide() override;
    void Destroy() override;
    // Each frame.
    void CountToPlainBanner();
    // Asks the manager for a plain banner of the width and offset that this one last had.
    void AskForPlainBanner(Name placement, AD_BANNER_POS pos) const;

private:
    // Flags of a placement's rule: what follows a close.
    enum AfterClose { kNothing = -1, kResumeTimer = 1, kPlainBanner = 2 };
    enum { kLoaded = 1, kClicked = 2 };

    void OnFilled(AdPlacementInView& adpl) override;
    void OnShownLoaded() override;
    void OnLoadedWhileShown() override;
    void OnExhausted(const AdPlacementInView& adpl) override;
    void OnExpanded();
    void OnClosed(const AdPlacementInView& adpl);

    bool ExpansionStopsTimer() const;
    void ChangeToPlainBanner(const AdPlacementInView& adpl);

    int bnClWidth = 0;
    float bnClDxCenter = 0;
    int flagChangecl2Nm = kNothing;
    bool isShowingCollapse = false;  // with an ad in it
    int statusShowCl = 0;            // kLoaded counts expansions, until a click
    int StatusClViewShow = 0;        // expansions that are open
    BannerTimer tChangeCl2Nm;
};
