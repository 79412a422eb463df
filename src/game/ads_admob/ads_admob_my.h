// The main AdMob adapter, which serves every format: full-screen ads through PluginAdapter, five kinds of banner
// through the classes in banners/, and the game's own native views from a pool.
#pragma once

#include "game/ads_admob/banners/collapsible_banner.h"
#include "game/ads_admob/banners/native_collapse.h"
#include "game/ads_admob/native_pool.h"
#include "game/ads_networks/common/plugin_adapter.h"

class AdsAdmobMy : public PluginAdapter {
public:
    using Layout = const BannerLayout&;
    using View = const Ref<AdsNativeObject>&;

    // Set by the template: the impression of a high-priority banner hides the other networks' banners.
    bool isBannerHigh = false;
    // The last plain banner was asked for from high-priority ids only.
    bool isShowHighPriorityBanner = false;

    BannerWaterfall plainBanner{*this, banner_kinds::kPlain};
    BannerWaterfall rectBanner{*this, banner_kinds::kRect};
    BannerWaterfall bannerNative{*this, banner_kinds::kNative};
    CollapsibleBanner collapsible{*this};
    NativeCollapse nativeCollapse{*this};
    NativePool nativePool{*this};

    std::string getname() override { return "adsmobMy"; }
    void InitAds() override;
    // Merges the freshly fetched placements of each format for which they name anything new.
    void checkFloorInitRemote() override;
    void reCountNtFull() {}

    // ---- Remote settings of the plugin. A text with too few fields is ignored.

    void setCfNtFull(const std::string& scfntfullClick) override;
    void setCfNtFullFbExcluse(const std::string& scf) override;
    void setCfNtClFbExcluse(const std::string& scf) override;
    void setTypeBnnt(int flagShowBnntMedia) override;

    // ---- Banners

    void loadBanner(Name placement, AdCallBack cb) override { plainBanner.Load(placement, cb); }
    bool showBanner(Name placement, Layout layout, bool highP, AdCallBack cb) override;
    void hideBanner() override { plainBanner.Hide(); }
    void destroyBanner() override { plainBanner.Destroy(); }

    void loadCollapseBanner(Name placement, AdCallBack cb) override { collapsible.Load(placement, cb); }
    bool showCollapseBanner(Name placement, Layout layout, AdCallBack cb) override {
        return collapsible.Show(placement, layout, cb);
    }
    void hideCollapseBanner() override { collapsible.Hide(); }
    void destroyCollapseBanner() override { collapsible.Destroy(); }

    void loadRectBanner(Name placement, AdCallBack cb) override { rectBanner.Load(placement, cb); }
    bool showRectBanner(Name placement, Layout layout, AdCallBack cb) override {
        return rectBanner.Show(placement, layout, cb);
    }
    void hideRectBanner() override { rectBanner.Hide(); }
    void destroyRectBanner() override { rectBanner.Destroy(); }

    void loadBnNt(Name placement, AdCallBack cb) override { bannerNative.Load(placement, cb); }
    bool showBnNt(Name placement, Layout layout, AdCallBack cb) override {
        return bannerNative.Show(placement, layout, cb);
    }
    void hideBnNt() override { bannerNative.Hide(); }
    void destroyBnNt() override { bannerNative.Hide(); }

    void loadNtCl(Name placement, AdCallBack) override { nativeCollapse.Preload(placement); }
    bool showNtCl(Name placement, Layout layout, bool isHideBtClose, AdCallBack cb) override {
        return nativeCollapse.Open(placement, layout, isHideBtClose, cb);
    }
    void hideNtCl() override { nativeCollapse.Hide(); }

    // ---- Native ads in the game's own views

    void loadNative(Name placement, View ad, AdCallBack cb) override { nativePool.Load(placement, ad, cb); }
    bool showNative(Name placement, View ad, bool isRefresh, AdCallBack cb) override;
    void freeNative(View ad) override { nativePool.Free(ad); }
    void freeAllNative() override { nativePool.FreeAll(); }

private:
    void AdsOnCreate() override;
    void AtStart() override { InitAds(); }
    void EachFrame() override;

    void tryLoadBanner(BannerPlacement adpl) override { plainBanner.TryLoad(adpl); }
    void tryLoadCollapseBanner(BannerPlacement adpl) override { collapsible.TryLoad(adpl); }
    void tryLoadRectBanner(BannerPlacement adpl) override { rectBanner.TryLoad(adpl); }
    void tryLoadBnNt(NativePlacement adpl) override { bannerNative.TryLoad(adpl); }
    void tryLoadNtCl(NativePlacement adpl, AdCallBack) override { nativeCollapse.TryLoad(adpl); }
    void tryLoadNative(NativePlacement adpl, int idxId, View ad, AdCallBack cb) override {
        nativePool.TryLoad(*adpl, idxId, ad, cb);
    }
};
