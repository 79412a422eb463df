// A native ad in a panel that the player can close. It stands in for the banner, which returns when the last panel has
// gone. Each ad is good for one impression, and outcomes go to AdsHelper::CB4BnCl.
#pragma once

#include "game/ads_admob/banners/banner_waterfall.h"

class NativeCollapse : private BannerWaterfall {
public:
    explicit NativeCollapse(AdsAdmobMy& adapter) : BannerWaterfall(adapter, banner_kinds::kNativeCollapse) {}

    using BannerWaterfall::Hide;
    using BannerWaterfall::TryLoad;

    void Serve() override;
    void Preload(Name placement);
    // The plugin's answer. `cb` hears only that there is no such placement.
    bool Open(Name placement, const BannerLayout& layout, bool isHideBtClose, const AdCallBack& cb);

private:
    void OnFilled(AdPlacementInView& adpl) override;
    void OnImpression(AdPlacementInView& adpl) override { adpl.isloaded = false; }
    void OnOpened(AdPlacementNative& adpl);
    void OnClosed(AdPlacementNative& adpl);
};
