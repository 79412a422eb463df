// GameHelper's side of the app-open ad.

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/device/game_helper_android.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/session/startup_ads.h"

namespace {

// Type 0 is the plugin's own ad. 1 tries the low-floor interstitial first, 2 that and then any interstitial, and from 3
// on only any interstitial, with the image type that is 3 less.
bool ShowInterstitialInstead(int type, bool allowSecondForm) {
    const Ref<SDKManager> manager = SDKManager::Instance;
    // The first-ads popup is hidden once the interstitial is up, and the startup goes on from
    // `ResumeAfterFirstAd` when it is over.
    const Action onShown = Bind(manager, [manager] { manager->PopupShowFirstAds->SetActive(false); });
    const Action onOver = Bind(manager, [manager] { manager->ResumeAfterFirstAd(); });
    if ((type == 1 || type == 2) && startup_ads::ShowLowFloorSplashInterstitial(onShown, onOver)) return true;
    // Type 1 ends here with false when the low-floor ad fails, which leaves the plugin's ad to the
    // caller. Type 2 goes on with image type 2 - 3 = -1, and type 5 would use image type 2.
    return type >= 2 && startup_ads::ShowSplashInterstitial(type - 3, allowSecondForm, onShown, onOver);
}

}  // namespace

void GameHelper::configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime, std::string_view adid) {
    GameHelperAndroid::configAppOpenAd(typeShow, showat, isShowFirstOpen, deltime, adid);
}

void GameHelper::setRemoveAds4OpenAds(int isRemove) { GameHelperAndroid::setRemoveAds4OpenAds(isRemove); }

void GameHelper::loadAppOpenAdFull4First() {
    // The same level test as in showAppOpenAdFirst, so nothing is preloaded for a player who would
    // not be shown it.
    if (startup_ads::FirstOpenLevel() >= 1) startup_ads::PreloadSplashInterstitial();
}

bool GameHelper::isOpenAdLoaded() { return GameHelperAndroid::isOpenAdLoaded(); }

bool GameHelper::showAppOpenAdFirst(int flagShow, bool allow2) {
    Log::Info(Format("diror: ads open GameHelper showAppOpenAdFirst isAlowShowOpen={0} flagShow={1} low2={2}",
                     isAlowShowOpen, flagShow, allow2));
    if (!isAlowShowOpen || startup_ads::FirstOpenLevel() < 1) return false;
    // True means that an interstitial took over and that its callbacks carry the startup on. After
    // a request for the plugin's ad the result is false, just as when no ad is allowed, so false
    // does not mean that the screen stays free.
    if (ShowInterstitialInstead(flagShow, allow2)) return true;
    GameHelperAndroid::showAppOpenAd(true);
    return false;
}

void GameHelper::setFlagAdShowing() {
    const bool hasAdManager = startup_ads::GetFirstOpenRules().has_value();
    // Without first-open rules the plugin may show its ad whatever `isAlowShowOpen` says. With
    // them, one ad on screen is enough to forbid it.
    setAllowShowOpenAd(!hasAdManager || (startup_ads::CountAdsOnScreen() <= 0 && isAlowShowOpen));
}

void GameHelper::setAllowShowOpenAd(bool isShowopen) {
    SdkUtil::logd(Concat("GameHelper setAllowShowOpenAd=", isShowopen));
    GameHelperAndroid::setAllowShowOpen(isShowopen);
}

void GameHelper::cfCheckAdErr(bool isCheck) { GameHelperAndroid::cfCheckAdErr(isCheck); }
