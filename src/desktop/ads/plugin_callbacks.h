// Turns an ad's events into calls of the game's proxy, on the plugin thread and in the words of the plugin's network.
#pragma once

#include <string>

#include "desktop/ads/ad_event.h"
#include "desktop/core/context.h"
#include "platform/java.h"

namespace desktop {

// The first three name an ad by its code, placement and id. Plain plugins (myTarget and Yandex) have one ad of each
// format, and a method for each of its events.
enum class Dialect { AdMob, Meta, Max, Plain };

// The plugins' numbers for the ad formats.
enum class AdCode {
    Banner = 0,
    CollapsibleBanner = 1,
    RectangleBanner = 2,
    NativeFullScreen = 3,
    Interstitial = 4,
    Rewarded = 5,
    CollapsibleNative = 6,
    AppOpen = 7,
    MultiNativeFullScreen = 9,
    NativeBanner = 10,
    RewardedInterstitial = 11,
    RewardedAsInterstitial = 12,
    NativeIconFullScreen = 30,
};

struct AdRequest {
    AdCode code;
    std::string placement;
    std::string adId;
};

struct PluginCallbacks {
    Context& context;
    const AdNetwork& network;
    Dialect dialect;
    platform::JavaObject proxy;

    void Send(const AdRequest& request, AdEvent event) const;
    AdListener ListenerFor(AdRequest request) const;
};

}  // namespace desktop
