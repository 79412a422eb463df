// What start-up and the mode loader ask of the ad manager, by name. Each does nothing, or says no, when there is none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bind.h"

namespace startup_ads {

struct FirstOpenRules {
    int showType = 0;
    float waitSeconds = 0;
    bool outlastsFirstTry = false;  // the ad may still be shown after the splash's one attempt
    int deviceType = -1;            // for GameHelper::showAppOpenAdFirst; negative for none
};

bool AreAdsRemoved();
// In this session.
bool HasShownInterstitial();
// How many full-screen ads are up.
int CountAdsOnScreen();
// Runs the action on the ad layer's main-thread queue. Usable from any thread.
void Later(float seconds, Action action);

// ---- The first-open ad

std::optional<FirstOpenRules> GetFirstOpenRules();
// 0 when no app-open ad is due on this launch; from 2 on, it is waited for.
int FirstOpenLevel();
void PreloadSplashInterstitial();
bool IsSplashInterstitialReady();
// `onShown` runs when it appears, and `onOver` when it has closed or failed.
bool ShowLowFloorSplashInterstitial(Action onShown, Action onOver);
bool ShowSplashInterstitial(int imageType, bool allowSecondForm, Action onShown, Action onOver);

// ---- The first-run questions

void PreloadLanguageAd();
void PreloadAgeInterstitial();
void ShowAgeInterstitial();

// ---- Menus and modes

// Without a level, the player's.
bool ShowInterstitial(std::string_view placement, std::optional<int> level = {});
// An interstitial and a rewarded ad.
void PreloadForMode();
void ShowTopBanner();
void ShowBottomBanner(bool portrait);
void HideBanner();
void ShowSplashRectangle(float dxCenter);
void HideRectangle();

void SetWaitOverlayShown(bool shown);
void ReadRegionalRules();
void CheckSpecialCondition();

}  // namespace startup_ads
