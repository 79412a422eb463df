// The ad manager: the one door through which the game asks for ads. It decides whether an ad may show, finds a network
// that has one, and keeps the pace. Placement names may come with or without their format's prefix.
//
//     AdsHelper::Instance->showFull("quest");
//     AdsHelper::Instance->showGift("shop", kAnyAdLevel, Bind(this, [this](AD_State state) {
//         if (state == AD_REWARD_OK) Grant();
//     }));
//
// A refused show answers through its result alone. Everything else reaches the callback, perhaps inside the call and
// perhaps after the screen has gone, so hand callbacks over through Bind. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/ads/ad_requests.h"
#include "game/ads/ad_state.h"
#include "game/ads/config/ad_cf_placement.h"

class AdsBase;
class AdsNativeObject;
class ObjectAdsCf;
struct Rect;

class AdsHelper : public Component {
public:
    using Name = const std::string&;
    // Variants of the configuration, under the campaigns that they are for. One may be currConfig itself.
    using ConfigVariants = OrderedMap<std::string, std::shared_ptr<ObjectAdsCf>>;

    enum Kind { kBanner, kInterstitial, kRewarded };

    static inline Ref<AdsHelper> Instance;
    // A full-screen ad has been shown: kInterstitial or kRewarded.
    static inline Event<int> CBShowFullGift;
    // News of the native collapsible ad.
    static inline Event<const std::string&, AD_State> CB4BnCl;
    static inline Event<int, const Rect&> CBGetHighBanner;
    static inline int countTotalShowAds = 0;  // full-screen ads since the install

    AdsHelper();
    ~AdsHelper() override;

    // ---- Set by the template. Any adapter may be missing; adsAdmobMy is registered only beside adsAdmob.

    Ref<AdsBase> adsAdmob, adsAdmobMy, adsAdmobMyLower, adsFb, adsIron, adsApplovinMax, adsApplovinMaxMy,
        adsApplovinMaxLow, adsMyTarget, adsMyYandex, adsToponMe;
    Ref<Object> ImgBgBanner;  // behind the banner
    Ref<Object> bgFullGift;   // behind full-screen ads
    Ref<Object> obWaitAd;     // shown by SDKManager while an ad is awaited
    std::string OpenAdIdAndroid;
    bool isFullLoadStart = false, isGiftLoadStart = false;
    bool isFullLoadWhenClose = false, isGiftLoadWhenClose = false;
    int LowPoint4LogVipAds = 15, StepPoint4LogVipAds = 5;

    // ---- Interstitials

    // True when an ad is shown. It ends with AD_CLOSE or AD_SHOW_FAIL, or with their "2" forms after a second ad.
    bool showFull(Name placement, int level = kAnyAdLevel, AdCallBack cb = {}, FullOptions options = {});
    // Answers AD_LOAD_OK or AD_LOAD_FAIL, except before initAds.
    void loadFull4ThisTurn(Name placement, int level = kAnyAdLevel, FullLoadOptions options = {}, AdCallBack cb = {});
    void loadFullRw4ThisTurn(Name placement, int level, AdCallBack cb = {});
    void loadFull2(Name placement, int level, AdCallBack cb = {});
    // Whether a network has an ad. The fallback list counts with `isAll`, or when there is no other.
    bool isFull4Show(Name placement, bool isAll = true);
    bool hasFullLoaded(Name placement, bool incluseImg);
    bool isFull24Show(Name placement);
    bool checkFullWillShow(Name placement, bool isSplash, int level, bool isShowOnPlaying, bool ischecknumover);
    void setTimeShowFull();

    // ---- Rewarded ads

    // Grant the reward on AD_REWARD_OK. A player who has bought these ads away gets that at once, and no close.
    GiftResult showGift(Name placement, int lv, AdCallBack cb, GiftOptions options = {});
    // A load that the rules refuse is not answered.
    void loadGift4ThisTurn(Name placement, int lv = kAnyAdLevel, AdCallBack cb = {});
    bool isGift4Show(Name placement, bool isAll = true);

    // ---- Banners. A request made before the networks are ready waits for them.

    void showBanner(BannerRequest request = {});
    // With `isOnlyBn`, a native collapsible ad stays.
    void hideBanner(int type = 0, bool isOnlyBn = false);
    void destroyBanner();
    void loadBanner(BannerRequest request);
    // False when a plain banner, or none, takes its place.
    bool showBannerCollapse(BannerRequest request);
    void loadBannerCollapse(Name placement, int dfFlagShow = 1, int lvShow = -1);
    void hideBannerCollapse(bool isDestroy = false);
    void showBannerRect(const RectBannerRequest& request);
    void hideBannerRect();
    void hideNtCl();
    void loadNativeCl4NextShow(Name placement);
    // From dp to pixels.
    static float getBannerSize(float bannersize);

    // ---- Native and app-open ads

    void showNative(Name placement, const Ref<AdsNativeObject>& obAds, bool isRefresh, bool stillShowWhenRmAd,
                    AdCallBack cb, int dfShow);
    void loadNative(Name placement, bool stillShowWhenRmAd);
    void loadNative4NextShow(Name placement, bool stillShowWhenRmAd);
    void freeNative(const Ref<AdsNativeObject>& ad);
    // 0 for no app-open ad. Otherwise 1 on a return to the game, and the first-open rule at its start.
    static int isShowOpenAds(bool isShowFirst);
    bool showOpenAds();
    void showTransFullGift();

    // ---- Bought and ad-free time

    // With 1, asks about rewarded ads, which only some purchases remove.
    static bool isRemoveAds(int flagCheckGift = 0);
    // `flag` is the product's remove-ads value. A removal for some hours begins at `timeBuy` (seconds), or now.
    static void setRemoveAds(int flag, int timeRemoveHours = 0, int timeBuy = 0);
    // The subscription has ended.
    static void resetAdsSub();
    static int64_t timePurchaseRemoveAdWithTime();
    void ResetAdsTime();
    // Four hours by the device's clock.
    static bool isNoAdsTime();
    static void setStartTimeNoAds();
    // Some hours by the network's clock.
    bool isRemoveAdsInterval() const;
    void removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result);
    void checkRemoveAdsInterval();
    bool isDisableAds(int format) const;
    // One fewer of today's interstitials or rewarded ads.
    void subCountShowFull();
    void subCountShowGift();
    // Reports each new step of the points that the player's ads have earned, as "SR_015" and so on.
    void checkLogVipAds();
    // For a region without ads: from now on, every show and load is refused.
    void RefuseAllAds();
    int cfStatusRemoveAdsInterval = 1;

    // ---- Configuration

    std::shared_ptr<ObjectAdsCf> currConfig;
    ConfigVariants dicFullWait4Campain, dicRegionWait4Campain;  // until the attribution data arrive
    int isNewlogFirtOpen = 0;
    int statusLogicIron = 0;
    int useNativeCollapse = 1;  // 0: collapsible requests get the collapsible banner instead
    int isNtclCloseWhenClick = 0;

    // Saves currConfig and puts it in force.
    void configWithRegion(bool iSFromFir);
    void checkCampain(bool isCheck);
    void checkChangeSpecialCon();
    void reinit();
    void initECPMFloorAdMobMy(bool iSFromFir);
    void initECPMFloorMytarget();
    void parserConfigAdsPlacement(std::string_view json);
    // A missing rule is made with `dfValue` as its flag, or is null when that is negative.
    AdCfPlacement* getCfAdsPlacement(std::string_view pl, int dfValue);
    void resetCfAdsPlacement();

    // ---- The networks

    OrderedMap<int, Ref<AdsBase>> listAds;  // by network id
    bool isinitCall = false;                // the adapters have been asked to start
    bool isInitSuc = false;                 // one has, or the wait for that is over

    void wrapperInitAds();
    // The same, half a second from now.
    Routine waitIosInitAds();
    void initAds();
    void onAdsInitSuc();
    // The enabled adapter that serves a step code, or null.
    AdsBase* getAdsFromId(int code) const;
    void clearCurrAds(Name placement);
    void checkUseAds() {}
    void checkResumeAudio() {}

    static void onAdLoad(Name placement, Name adFormat, Name adUnitId, Name mediation);
    static void onAdLoadResult(Name placement, Name adFormat, Name adUnitId, Name mediation, Name adNetwork,
                               bool loadResult);
    static void onAdImpresstion(Name placement, Name adUnitId, Name adFormat, Name mediation, Name adNetwork,
                                float revalue);
    static void onAdClick(Name placement, Name adFormat, Name mediation, Name adNetwork);

    // ---- Banners, as the adapters see them

    bool isShowBanner = false;  // one is wanted
    bool isShowBNAdsMob = false;
    int bnCurrShow = -1;  // the network last asked to show one; 20 for the banner-native
    // The last request.
    std::string memPlacementBn, memPlacementCl, memPlacementRect;
    AD_BANNER_POS bnPos = AD_BANNER_POS::TOP;
    App_Open_ad_Orien bnOrien = App_Open_ad_Orien::Orien_Portraid;
    int bnWidth = 0;
    int bnMaxH = -2;
    float bnDxCenter = 0;
    bool isBannerClExpand = false;
    int ntclCountShowing = 0;                // native collapsible ads on screen
    int statusShowBannerAfterCloseNtCl = 0;  // 1: the banner is to come back when the last of them closes

    // The last request as a plain banner, to ask for it again.
    BannerRequest RememberedBanner() const;
    void onBannerLoadOk(int adsType);
    void onBannerLoadFail(int adsType);
    void hideOtherBanner(int typeAdsShow);
    // Makes the next walk begin with the network that the collapsible ad displaced.
    void prebannerwhenCloseNtCl();
    static void onBnClCb(Name placement, AD_State sate) { CB4BnCl.Raise(placement, sate); }
    static void onGetBanner(int adType, float x, float y, float width, float height);

    // ---- Full-screen ads, as the adapters and the device see them

    // Values of the statuschek fields.
    enum Watch { kWatchIdle, kWatchArmed, kWatchInBackground };

    int count4AdShowing = 0;
    bool isShowFulled = false;                           // an interstitial has been shown in this session
    int levelCurr4Full = 0, levelCurr4Gift = 0;          // of the last show
    int level4ApplovinFull = 0, level4ApplovinGift = 0;  // of the last load
    int statuschekAdsFullOpenErr = kWatchIdle;
    int statuschekAdsFullCloseErr = kWatchIdle;
    int statuschekAdsGiftErr = kWatchIdle;

    void setIsAdsShowing(bool isshow);
    void onCloseFullGift(bool /*isFull*/) {}
    // Watchdogs, which answer the caller when a network has not.
    void waitStatusAdsCloseErr();
    void waitStatusAdsShowErr();
    void waitCheckCbFullErr();
    void waitCheckCbGiftErr();

private:
    // In manager/.
    class Removal;
    class StepLists;
    class Banners;
    class FullScreen;
    class Interstitials;
    class SecondAds;
    class RewardedAds;

    void AtCreation() override;
    void AtStart() override;
    void EachFrame() override;
    void AtPause(bool paused) override;

    void RegisterAdapters();
    std::vector<AdsBase*> Adapters() const;
    Routine loadStart();
    void TakeDownAds();

    OrderedMap<std::string, AdCfPlacement> listAdCf;
    bool refusesAll_ = false;
    std::unique_ptr<Removal> removal_;
    std::unique_ptr<StepLists> lists_;
    std::unique_ptr<Banners> banners_;
    std::unique_ptr<FullScreen> fullScreen_;
    std::unique_ptr<Interstitials> interstitials_;
    std::unique_ptr<SecondAds> secondAds_;
    std::unique_ptr<RewardedAds> rewarded_;
};
