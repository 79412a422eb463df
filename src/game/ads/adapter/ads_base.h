// What the ad manager knows of an ad network. An adapter keeps a dictionary of placements for each format that it
// serves, and answers every request through the callback that came with it.
//
// A show returns true only when it has started or been scheduled. A query for a loaded ad answers 0 for none, 1 for
// one, and 2 for one from the high-priority head of the waterfall.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/ads/ad_state.h"
#include "game/ads/adapter/ad_placement.h"

class AdsHelper;
class AdsNativeObject;

// Where a banner of any kind goes. Sizes are in dp, with 0 for the standard size; offsets are fractions of the screen.
struct BannerLayout {
    AD_BANNER_POS pos = AD_BANNER_POS::TOP;
    float width = 0;
    int maxH = 0;
    float dxCenter = 0;
    float dyVertical = 0;  // rect banners only
};

// How a full-screen ad is shown. Each format reads what applies to it.
struct FullShow {
    float timeDelay = 0;   // seconds before the show
    bool isShow2 = false;  // as a second ad
    bool isDelay = false;  // app-open ads only

    // Native formats only.
    int timeNtDl = 0;
    int timeClose = 0;  // seconds until the close button appears
    bool isHideBtClose = false;
    bool isAutoCloseWhenClick = false;
    bool allIn1 = false;
};

class AdsBase : public Component {
public:
    using Name = const std::string&;
    using BannerPlacement = std::shared_ptr<AdPlacementBanner>;
    using NativePlacement = std::shared_ptr<AdPlacementNative>;
    using FullPlacement = std::shared_ptr<AdPlacementFull>;

    static constexpr auto PLOpenDefault = "openad_default";
    static constexpr auto PLFullSplash = "full_splash";
    static constexpr auto PLFullResume = "full_resume";
    static constexpr auto PLBnDefault = "bn_default";
    static constexpr auto PLClDefault = "cl_default";
    static constexpr auto PLRectDefault = "rect_default";
    static constexpr auto PLNtDefault = "nt_default";
    static constexpr auto PLFullDefault = "full_default";
    static constexpr auto PLFull2Default = "full_2_default";
    static constexpr auto PLGiftDefault = "gift_default";

    // ---- Set by the template

    Ref<AdsHelper> advhelper;
    int adsType = 0;    // the network id
    int toTryLoad = 1;  // attempts within one load request
    std::string android_app_id, android_bn_id, android_bncl_id, android_native_id, android_native_full_id,
        android_full_id, android_gift_id;

    // Fills the built-in ids from the device settings under "adapters.<section>".
    void ReadBuiltInIds(std::string_view section);

    // ---- State

    bool isEnable = false;
    int adsFullSubType = 0;

    // The ids in force: the built-in ones, or those that remote configuration has sent.
    std::string appId, bannerId, bannerCollapseId, nativeId, nativeFullId, fullId, giftId;

    AdPlacements<AdPlacementFull> dicPLOpenAd, dicPLNtFull, dicPLNtIcFull, dicPLMultiNtFull, dicPLFull,
        dicPLFullRwInter, dicPLFullRwRw, dicPLGift;
    AdPlacements<AdPlacementBanner> dicPLBanner, dicPLCl, dicPLRect;
    AdPlacements<AdPlacementNative> dicPLNative, dicPLBnNt, dicPLNativeCl;

    void setBannerId(const std::string& adid) { RememberId(bannerId, "bn", adid); }
    void setFullId(const std::string& adid) { RememberId(fullId, "full", adid); }
    void setGiftId(const std::string& adid) { RememberId(giftId, "gift", adid); }
    const std::string& getFullId() const { return fullId; }
    const std::string& getGiftId() const { return giftId; }

    virtual std::string getname() = 0;
    // Starts the network and registers the placements.
    virtual void InitAds() = 0;
    // Remote values that only some networks use: how their native ads look and take clicks, and the low-floor ids.
    virtual void setCfNtFull(const std::string& /*rules*/) {}
    virtual void setCfNtFullFbExcluse(const std::string& /*grid*/) {}
    virtual void setCfNtClFbExcluse(const std::string& /*grid*/) {}
    virtual void setTypeBnnt(int /*flagShowBnntMedia*/) {}
    virtual void initIdLow(const std::string& /*placementIds*/) {}

    // After remote configuration: AdMob looks for new ids, and the networks with one placement a format rebuild them.
    virtual void checkFloorInitRemote() {}
    virtual void initBanner() {}
    virtual void initFull() {}
    virtual void initGift() {}

    // ---- Banners

    virtual void loadBanner(Name placement, AdCallBack cb) = 0;
    virtual bool showBanner(Name placement, const BannerLayout& layout, bool highP, AdCallBack cb) = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    virtual void loadCollapseBanner(Name, AdCallBack) {}
    virtual bool showCollapseBanner(Name, const BannerLayout&, AdCallBack cb) { return Refuse(cb); }
    virtual void hideCollapseBanner() {}
    virtual void destroyCollapseBanner() {}

    virtual void loadRectBanner(Name, AdCallBack) {}
    virtual bool showRectBanner(Name, const BannerLayout&, AdCallBack cb) { return Refuse(cb); }
    virtual void hideRectBanner() {}
    virtual void destroyRectBanner() {}

    // ---- Native ads: as a banner, in the game's own views, and as a collapsible banner

    virtual void loadBnNt(Name, AdCallBack) {}
    virtual bool showBnNt(Name, const BannerLayout&, AdCallBack) { return false; }
    virtual void hideBnNt() {}
    virtual void destroyBnNt() {}

    virtual void loadNative(Name, const Ref<AdsNativeObject>&, AdCallBack) {}
    virtual bool showNative(Name, const Ref<AdsNativeObject>&, bool /*isRefresh*/, AdCallBack) { return false; }
    virtual void freeNative(const Ref<AdsNativeObject>&) {}
    virtual void freeAllNative() {}

    virtual void loadNtCl(Name, AdCallBack) {}
    virtual bool showNtCl(Name, const BannerLayout&, bool /*isHideBtClose*/, AdCallBack) { return false; }
    virtual void hideNtCl() {}

    // ---- Full-screen ads

    virtual bool showSplashAds() { return false; }

    virtual void loadOpenAd(Name, AdCallBack cb) { Refuse(cb); }
    virtual bool showOpenAd(Name, const FullShow&, AdCallBack) { return false; }
    virtual int getOpenAdLoaded(Name placement) { return Loaded(getPlOpenAd(placement)); }

    virtual void loadNativeFull(Name, AdCallBack) {}
    virtual bool showNativeFull(Name, const FullShow&, AdCallBack) { return false; }
    virtual int getNativeFullLoaded(Name placement) { return Loaded(getPlNtFull(placement, true)); }

    virtual void loadNativeIcFull(Name, AdCallBack) {}
    virtual bool showNativeIcFull(Name, const FullShow&, AdCallBack) { return false; }
    virtual int getNativeIcFullLoaded(Name placement) { return Loaded(getPlNtIcFull(placement, true)); }

    virtual void loadMultiNtFull(Name, bool /*allIn1*/, AdCallBack) {}
    virtual bool showMultiNtFull(Name, const FullShow&, AdCallBack) { return false; }
    virtual int getMultiNtFullLoaded(Name placement) { return Loaded(getPlMultiNtFull(placement, true)); }

    virtual void loadFull(Name placement, AdCallBack cb) = 0;
    virtual bool showFull(Name placement, const FullShow& show, AdCallBack cb) = 0;
    virtual void clearCurrFull(Name placement) = 0;
    virtual int getFullLoaded(Name placement) { return Loaded(getPlFull(placement, true)); }
    virtual std::string getFullNetName() { return fullAdNetwork; }

    // A rewarded interstitial, and a rewarded ad shown in an interstitial's place.
    virtual void loadFullRwInter(Name, AdCallBack) {}
    virtual bool showFullRwInter(Name, const FullShow&, AdCallBack) { return false; }
    virtual int getFullRwInterLoaded(Name placement) { return Loaded(getPlFullRwInter(placement, true)); }
    virtual std::string getFullRwInterNetName() { return fullRwInterAdNetwork; }

    virtual void loadFullRwRw(Name, AdCallBack) {}
    virtual bool showFullRwRw(Name, const FullShow&, AdCallBack) { return false; }
    virtual int getFullRwRwLoaded(Name placement) { return Loaded(getPlFullRwRw(placement, true)); }
    virtual std::string getFullRwRwNetName() { return fullRwRwAdNetwork; }

    virtual void loadGift(Name placement, AdCallBack cb) = 0;
    virtual bool showGift(Name placement, float timeDelay, AdCallBack cb) = 0;
    virtual void clearCurrGift(Name placement) = 0;
    virtual int getGiftLoaded(Name placement) { return Loaded(getPlGift(placement)); }
    virtual std::string getGiftNetName() { return giftAdNetwork; }

    // ---- Lookups. Each falls back to its format's default placement, then to null, and notes the name that was asked
    // for in the record. With `is4Show`, any loaded placement of the format may stand in for one that is not loaded.

    enum BannerType { kPlainBanner, kCollapseBanner, kRectBanner };
    BannerPlacement getPlBanner(Name placement, int type);
    NativePlacement getPlBnNt(Name placement);
    NativePlacement getPlNt(Name placement);
    NativePlacement getPlNtCl(Name placement);
    FullPlacement getPlGift(Name placement);
    FullPlacement getPlOpenAd(Name placement);
    FullPlacement getPlFull(Name placement, bool is4Show);
    FullPlacement getPlFullRwInter(Name placement, bool is4Show);
    FullPlacement getPlFullRwRw(Name placement, bool is4Show);
    FullPlacement getPlNtFull(Name placement, bool is4Show);
    FullPlacement getPlNtIcFull(Name placement, bool is4Show);
    FullPlacement getPlMultiNtFull(Name placement, bool is4Show);

    // When an ad has closed: ask the manager, a little later, for the next one.
    void onFullClose(Name placement);
    void onGiftClose(Name placement);

protected:
    virtual void AdsOnCreate() = 0;

    // Each loads the current id of the placement's waterfall.
    virtual void tryLoadBanner(BannerPlacement adpl) = 0;
    virtual void tryLoadCollapseBanner(BannerPlacement) {}
    virtual void tryLoadRectBanner(BannerPlacement) {}
    virtual void tryLoadBnNt(NativePlacement) {}
    virtual void tryLoadNative(NativePlacement, int /*idxId*/, const Ref<AdsNativeObject>&, AdCallBack) {}
    virtual void tryLoadNtCl(NativePlacement, AdCallBack) {}
    virtual void tryLoadOpenAd(FullPlacement) {}
    virtual void tryLoadNativeFull(FullPlacement) {}
    virtual void tryLoadNativeIcFull(FullPlacement) {}
    virtual void tryLoadMultiNtFull(FullPlacement) {}
    virtual void tryLoadFull(FullPlacement adpl) = 0;
    virtual void tryLoadFullRwInter(FullPlacement) {}
    virtual void tryLoadFullRwRw(FullPlacement) {}
    virtual void tryloadGift(FullPlacement adpl) = 0;

    // Answers AD_LOAD_FAIL, and returns false.
    static bool Refuse(const AdCallBack& cb);

    // The network reported for the current ad of each format.
    std::string fullAdNetwork, fullRwInterAdNetwork, fullRwRwAdNetwork, giftAdNetwork;
    // The sizes last asked for.
    int bnWidth = 0, bnClWidth = 0;
    float bnRectWidth = 0;
    // The ad on screen was asked for as a second ad.
    bool isOpenAd2 = false, isFullNt2 = false, isFull2 = false;
    // The rewarded ad on screen has earned its reward.
    bool isRewardCom = false;

private:
    void AtCreation() final;

    static int Loaded(const FullPlacement& adpl) { return adpl && adpl->isloaded ? 1 : 0; }
    std::string IdKey(std::string_view format) const;
    void RememberId(std::string& id, std::string_view format, const std::string& adid);
};

// The name with its format's prefix, such as "gift_", unless it already begins with it. In a name that begins with
// `replaced`, the prefix takes the place of every occurrence of that.
std::string WithPlacementPrefix(std::string_view prefix, std::string_view placement, std::string_view replaced = {});
