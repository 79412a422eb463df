#include "game/startup/session/startup_ads.h"

// TODO: call AdsHelper and AdsProcessCB from each of these once they exist.
namespace startup_ads {

bool AreAdsRemoved() { return false; }
bool IsFullScreenAdUp() { return false; }
int CountAdsOnScreen() { return 0; }
void Later(float, Action) {}
std::optional<FirstOpenRules> GetFirstOpenRules() { return std::nullopt; }
int FirstOpenLevel() { return 0; }
void PreloadSplashInterstitial() {}
bool IsSplashInterstitialReady() { return false; }
bool ShowLowFloorSplashInterstitial(Action, Action) { return false; }
bool ShowSplashInterstitial(int, bool, Action, Action) { return false; }
void PreloadLanguageAd() {}
void PreloadAgeInterstitial() {}
void ShowAgeInterstitial() {}
bool ShowInterstitial(std::string_view) { return false; }
void PreloadForMode() {}
void ShowTopBanner() {}
void ShowBottomBanner(bool) {}
void HideBanner() {}
void ShowSplashRectangle(float) {}
void HideRectangle() {}
void SetWaitOverlayShown(bool) {}
void ReadRegionalRules() {}
void CheckSpecialCondition() {}

}  // namespace startup_ads
