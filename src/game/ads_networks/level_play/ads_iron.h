// The LevelPlay mediation client: banners, interstitials whose ids all load at once, and its one rewarded video. It
// starts once the player has settled consent, and refuses every request until it has.
#pragma once

#include <memory>
#include <vector>

#include "game/ads/adapter/null_adapters.h"

namespace platform {
class MediatedBanner;
class MediatedInterstitial;
struct MediatedAdInfo;
struct MediatedAdError;
struct MediatedImpression;
}  // namespace platform

class AdsIron : public NullAdapter {
public:
    // Placements to load as soon as the client is up; "aabc" for none.
    std::string plWaitFull = kNoPlacement, plWaitGift = kNoPlacement;

    std::string getname() override { return "iron"; }
    // Once per process, however often it is asked.
    void InitAds() override;
    // News of the consent form: GameAdsHelperBridge's ConsentNews, and the player's answer.
    void onShowCmp(int state, const std::string& text);

    // ---- Banners

    void loadBanner(Name placement, AdCallBack cb) override;
    bool showBanner(Name placement, const BannerLayout& layout, bool highP, AdCallBack cb) override;
    void hideBanner() override;
    void destroyBanner() override;

    // ---- Full-screen ads

    void loadFull(Name placement, AdCallBack cb) override;
    bool showFull(Name placement, const FullShow& show, AdCallBack cb) override;
    void clearCurrFull(Name placement) override;
    int getFullLoaded(Name placement) override;

    void loadGift(Name placement, AdCallBack cb) override;
    bool showGift(Name placement, float timeDelay, AdCallBack cb) override;
    void clearCurrGift(Name placement) override;
    int getGiftLoaded(Name placement) override;

    // The process starts again, for tests.
    static void ForgetProcess() { isInitAds = isCallInit = false; }

private:
    static constexpr auto kNoPlacement = "aabc";

    void AdsOnCreate() override;
    void AtPause(bool paused) override;
    void EachFrame() override { retired_.clear(); }
    // The client may still be raising one of the object's events, so it goes in the next frame.
    void ReleaseLater(std::shared_ptr<void> ad);

    void tryLoadBanner(BannerPlacement adpl) override;
    void tryLoadFull(FullPlacement adpl) override;
    void tryloadGift(FullPlacement adpl) override;

    void ApplyPrivacy();
    void checkInit();
    void OnInitialized();
    void waitLoadBannerWhenDestroy(Name placement, AdCallBack cb);
    void waitGiftReady(FullPlacement adpl, int polls);

    void OnBannerLoaded(const platform::MediatedAdInfo& info);
    void OnBannerLoadFailed(const platform::MediatedAdError& error);
    void OnBannerClicked(const platform::MediatedAdInfo& info);

    void OnInterstitialLoaded(const platform::MediatedAdInfo& info);
    void OnInterstitialLoadFailed(const platform::MediatedAdError& error);
    void OnInterstitialDisplayFailed(const platform::MediatedAdError& error);
    void OnInterstitialClosed(const platform::MediatedAdInfo& info);

    void OnRewardedAvailable(const platform::MediatedAdInfo& info);
    void OnRewardedUnavailable();
    void OnRewardedShowFailed();
    void OnRewarded();
    void OnRewardedClosed();
    void OnImpression(const platform::MediatedImpression& impression);

    FullPlacement OwnFull() const { return ValueOr(dicPLFull, PLFullDefault); }
    FullPlacement OwnGift() const { return ValueOr(dicPLGift, PLGiftDefault); }
    BannerPlacement OwnBanner() const { return ValueOr(dicPLBanner, PLBnDefault); }

    static inline bool isInitAds = false;
    static inline bool isCallInit = false;

    bool isAdsInited = false;
    bool isAllowInit = false;
    // An ad object may be dropped inside its own events, so the adapter only shares it.
    std::shared_ptr<platform::MediatedBanner> bannerAd;
    std::shared_ptr<platform::MediatedInterstitial> interstitialAd;
    std::vector<std::shared_ptr<void>> retired_;
    int posBnCurr = -1;
};
