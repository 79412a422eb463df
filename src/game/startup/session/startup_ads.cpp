/*
 * Puts a thin layer between start-up and the ad manager, fixing the placements and options that
 * each request uses. Nearly every function looks the manager up afresh through Ads() and gives a
 * neutral answer when it is missing, so callers need no check of their own. Interstitials are
 * loaded and shown by separate calls that must name the same placement. Results come back through
 * a pair of actions built by Following.
 */
#include "game/startup/session/startup_ads.h"

#include "engine/scene/object.h"
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/config/ad_cf_placement.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/startup/settings/game_res.h"

namespace startup_ads {
namespace {

const std::string kSplashPlacement = "full_splash";
const std::string kAgePlacement = "full_chooseage";

AdsHelper* Ads() { return AdsHelper::Instance.Get(); }

// The image type of the interstitial after the questions; negative when its placement is switched off.
int AgeImageType() {
    constexpr int kDefaultFlag = 3;
    // A flag of 3 gives image type 2, and a flag of 0 gives -1, the same answer as for a missing
    // manager.
    return Ads() ? Ads()->getCfAdsPlacement(kAgePlacement, kDefaultFlag)->flagShow - 1 : -1;
}

// Sorts the ad states into two events and ignores the others. It keeps no record of what has run,
// so each end state that arrives runs `onOver`.
AdCallBack Following(Action onShown, Action onOver) {
    return [onShown = std::move(onShown), onOver = std::move(onOver)](AD_State state) {
        if (state == AD_SHOW) onShown();
        if (state == AD_SHOW_FAIL || state == AD_CLOSE || state == AD_SHOW_FAIL2 || state == AD_CLOSE2) onOver();
    };
}

}  // namespace

bool AreAdsRemoved() { return Ads() && AdsHelper::isRemoveAds(); }

bool HasShownInterstitial() { return Ads() && Ads()->isShowFulled; }

int CountAdsOnScreen() { return Ads() ? Ads()->count4AdShowing : 0; }

// Does not go through Ads(), so the action is queued even when there is no ad manager.
void Later(float seconds, Action action) { AdsProcessCB::Instance().Enqueue(std::move(action), seconds); }

std::optional<FirstOpenRules> GetFirstOpenRules() {
    // No rules at all is a different answer from rules that hold default values.
    if (!Ads()) return std::nullopt;
    const ObjectAdsCf& config = *Ads()->currConfig;
    return FirstOpenRules{.showType = config.OpenAdShowtype,
                          .waitSeconds = static_cast<float>(config.OpenAdTimeWaitShowFirst),
                          .outlastsFirstTry = config.OpenAdIsShowFirstOpen == 2,
                          .deviceType = Ads()->isNewlogFirtOpen};
}

int FirstOpenLevel() { return Ads() ? AdsHelper::isShowOpenAds(true) : 0; }

void PreloadSplashInterstitial() {
    if (!Ads()) return;
    // The common level goes with the request, as it does when the ad is shown.
    Ads()->loadFull4ThisTurn(kSplashPlacement, GameRes::LevelCommon(), {.isSplash = true, .ischecknumover = false});
}

bool IsSplashInterstitialReady() { return Ads() && Ads()->isFull4Show(kSplashPlacement); }

// When the manager or its low-floor source is missing, the result is false and neither action will
// run, so the caller must carry on by the result.
bool ShowLowFloorSplashInterstitial(Action onShown, Action onOver) {
    return Ads() && Ads()->adsAdmobMyLower &&
           Ads()->adsAdmobMyLower->showFull(kSplashPlacement, {}, Following(std::move(onShown), std::move(onOver)));
}

// Here too a missing manager gives false without running `onOver`.
bool ShowSplashInterstitial(int imageType, bool allowSecondForm, Action onShown, Action onOver) {
    const FullOptions options{.typeShowImg = imageType,
                              .isHideBtClose = true,
                              .ischecknumover = false,
                              .isCheckDeltaTime = false,
                              .isAllowShow2 = allowSecondForm};
    return Ads() && Ads()->showFull(kSplashPlacement, GameRes::LevelCommon(),
                                    Following(std::move(onShown), std::move(onOver)), options);
}

void PreloadLanguageAd() {
    if (Ads()) Ads()->loadNative("nt_chose_langage", true);
}

void PreloadAgeInterstitial() {
    const int imageType = AgeImageType();
    // An image type of 0 or more proves that the manager exists, so it is used without another
    // test.
    if (imageType >= 0) Ads()->loadFull4ThisTurn(kAgePlacement, GameRes::LevelCommon(), {.typeImg = imageType});
}

void ShowAgeInterstitial() {
    // Read again, so a placement switched off since the preload is not shown.
    const int imageType = AgeImageType();
    if (imageType < 0) return;
    Ads()->showFull(
        kAgePlacement, GameRes::LevelCommon(), {},
        {.typeShowImg = imageType, .ischecknumover = false, .isCheckDeltaTime = false, .isAllowShow2 = false});
}

bool ShowInterstitial(std::string_view placement, std::optional<int> level) {
    // The fallback is the normal level, unlike the splash and age requests, which send the common
    // one.
    return Ads() && Ads()->showFull(std::string(placement), level.value_or(GameRes::GetLevel(Level_type::Normal)));
}

void PreloadForMode() {
    if (!Ads()) return;
    Ads()->loadFull4ThisTurn("");
    Ads()->loadGift4ThisTurn("");
}

void ShowTopBanner() {
    if (Ads()) Ads()->showBanner({.location = AD_BANNER_POS::TOP});
}

void ShowBottomBanner(bool portrait) {
    using enum App_Open_ad_Orien;
    // Only the orientation is given; the position stays at the banner's default.
    if (Ads()) Ads()->showBanner({.orien = portrait ? Orien_Portraid : Orien_Landscape});
}

void HideBanner() {
    if (Ads()) Ads()->hideBanner();
}

void ShowSplashRectangle(float dxCenter) {
    if (!Ads()) return;
    // The offset is a share of the screen's width from its middle, as BannerOffset computes it, so
    // a negative one moves the ad left.
    Ads()->showBannerRect({.placement = "splash", .width = 0, .maxH = 300, .dxCenter = dxCenter, .dyVertical = 0.11f});
}

void HideRectangle() {
    if (Ads()) Ads()->hideBannerRect();
}

void SetWaitOverlayShown(bool shown) {
    if (Ads()) Ads()->obWaitAd->SetActive(shown);
}

void ReadRegionalRules() {
    if (Ads()) Ads()->configWithRegion(false);
}

void CheckSpecialCondition() {
    if (Ads()) Ads()->checkChangeSpecialCon();
}

}  // namespace startup_ads
