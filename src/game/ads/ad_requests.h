// What a screen can say when it asks the ad manager for an ad. The defaults are the usual request.
#pragma once

#include <string>

#include "game/ads/ad_state.h"

enum class App_Open_ad_Orien { Orien_Portraid, Orien_Landscape };

// What a caller passes when no level applies.
inline constexpr int kAnyAdLevel = 99;

// Sizes are in dp; offsets are fractions of the screen.
struct BannerRequest {
    enum Collapse { kPlain, kCollapsible, kCollapsibleWithClose };

    std::string placement;
    AD_BANNER_POS location = AD_BANNER_POS::BOTTOM;
    App_Open_ad_Orien orien = App_Open_ad_Orien::Orien_Landscape;
    int flagCollapse = kPlain;
    int width = 320;
    int maxH = -2;
    int dfFlagShow = 1;  // the flag of a placement that has no rule yet; below 0, it gets no rule
    float dxCenter = 0;
    int lvShow = -1;  // -1: the player's level
};

struct RectBannerRequest {
    std::string placement;
    AD_BANNER_POS location = AD_BANNER_POS::BOTTOM;
    float width = 320;
    int maxH = -2;
    float dxCenter = 0;
    float dyVertical = 0;
    int dfFlagShow = 1;
};

struct FullOptions {
    enum Moment { kBetweenScreens, kDuringPlay, kDuringPlayUnpaced };

    // 1 to 7 choose a fixed list of networks over the configured ones. The placement's rule overrides it.
    int typeShowImg = 0;
    int typeShowOnPlaying = kBetweenScreens;
    bool isWaitAd = false;         // a second of the waiting overlay comes first
    bool isHideBtClose = false;    // for native ads
    bool ischecknumover = true;    // only every Nth request shows
    bool isCheckDeltaTime = true;  // keep the gap to the last interstitial
    bool isAllowShow2 = true;      // a second ad may follow
};

struct FullLoadOptions {
    // Bits of typeImg. With any of them, the configured networks are not asked.
    enum Only { kNative = 1, kLowFloor = 2 };

    bool isSplash = false;
    int typeImg = 0;
    bool ischecknumover = true;  // load only when the next request is an Nth
};

struct GiftOptions {
    bool isShowWait = false;  // a second of the waiting overlay comes first

    // For the second ad.
    bool isHideBtClose = false;
    bool isAllowShow2 = true;
    bool isautoClosentfullwhenClick = true;
};

enum GiftResult {
    kGiftShown = 0,      // or rewarded at once
    kGiftNotReady = -1,  // too soon after the last, or none left today
    kGiftNoFill = -2,
    kGiftOtherAdShowing = -3,
    kGiftDisabled = -4,
};
