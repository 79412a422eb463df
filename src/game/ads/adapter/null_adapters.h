// Adapters without a network behind them. They fill slots of the ad manager, fail every load and refuse every show.
#pragma once

#include "game/ads/adapter/ads_base.h"

// Supplies the operations that AdsBase requires except getname, so a concrete adapter has to name
// itself. Formats that are not overridden here keep the defaults of AdsBase, some of which return
// without answering the callback.
class NullAdapter : public AdsBase {
public:
    void InitAds() override {}

    void loadBanner(Name, AdCallBack cb) override { Refuse(cb); }
    bool showBanner(Name, const BannerLayout&, bool, AdCallBack cb) override { return Refuse(cb); }
    void hideBanner() override {}
    void destroyBanner() override {}

    void loadFull(Name, AdCallBack cb) override { Refuse(cb); }
    bool showFull(Name placement, const FullShow& show, AdCallBack cb) override;
    void clearCurrFull(Name) override {}
    // Answers without a lookup, so placements that a subclass registers do not count as loaded
    // ads, and no record has its requested name changed.
    int getFullLoaded(Name) override { return 0; }

    void loadGift(Name, AdCallBack cb) override { Refuse(cb); }
    // Returns false without answering the callback, unlike showBanner.
    bool showGift(Name, float, AdCallBack) override { return false; }
    void clearCurrGift(Name) override {}
    int getGiftLoaded(Name) override { return 0; }

protected:
    // Answers the callback stored in the record, not one passed with the current request.
    static void FailPendingLoad(AdPlacementBase& adpl) { CallOnce(adpl.cbLoad, AD_LOAD_FAIL); }

private:
    // Adds nothing to AtCreation, so the adapter starts with isEnable false and the manager's
    // getAdsFromId passes over it while that holds.
    void AdsOnCreate() override {}
    // This and the other tryLoad overrides dereference the record unchecked, so it must not be
    // null.
    void tryLoadBanner(BannerPlacement adpl) override { FailPendingLoad(*adpl); }
    void tryLoadCollapseBanner(BannerPlacement adpl) override { FailPendingLoad(*adpl); }
    void tryLoadRectBanner(BannerPlacement adpl) override { FailPendingLoad(*adpl); }
    void tryLoadFull(FullPlacement adpl) override { FailPendingLoad(*adpl); }
    void tryloadGift(FullPlacement adpl) override { FailPendingLoad(*adpl); }
};

// The last resort of the banner circle. It still registers AdMob's placements.
class AdsAdmob : public NullAdapter {
public:
    std::string getname() override { return "adsmob"; }
    void InitAds() override;

    void initBanner() override;
    void initFull() override;
    void initGift() override;
    void initNative() {}
    void checkFloorInit() {}

    void loadBanner(Name placement, AdCallBack cb) override { RefuseBanner("bn", placement, cb); }
    // The base version ignores the callback; this one reports the failure, as loadRectBanner does
    // below.
    void loadCollapseBanner(Name placement, AdCallBack cb) override { RefuseBanner("cl", placement, cb); }
    void loadRectBanner(Name placement, AdCallBack cb) override { RefuseBanner("rect", placement, cb); }
    bool showNative(Name, const Ref<AdsNativeObject>&, bool, AdCallBack cb) override { return Refuse(cb); }

private:
    void RefuseBanner(std::string_view kind, Name placement, const AdCallBack& cb);
};

// Inherits the empty InitAds, so starting it registers no placements. Its two settings are static
// and can be read without an adapter.
class AdsToponMe : public NullAdapter {
public:
    std::string getname() override { return "topon"; }
    static std::string appkey();
    static std::string splashAdId();

    void loadSplashAds() {}
    // Fails a load that was pending, and leaves this one unanswered.
    void loadGift(Name placement, AdCallBack cb) override;
};
