// What an ad plugin tells the game. Notices arrive on the plugin's thread, and subscribers hear them on the main thread
// in the order of their arrival. That holds for clicks too: every handler reads state that belongs to the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "base/event.h"

// The plugins' `typeAds`.
enum class PluginFormat {
    Banner = 0,
    Collapsible = 1,
    RectBanner = 2,
    NativeFull = 3,
    Interstitial = 4,
    Rewarded = 5,
    CollapsibleNative = 6,
    AppOpen = 7,
    MultiNativeFull = 9,
    BannerNative = 10,
    RewardedInterstitial = 11,
    RewardedAsInterstitial = 12,
    NativeIconFull = 30,
};

enum class PluginEvent {
    Loaded,
    LoadFail,
    FailedToShow,
    Showed,  // of a banner: it has opened
    Impression,
    Click,
    Dismissed,  // of a banner: it has closed again
    Reward,
    Paid,
    FinishShow,  // no plugin sends it
};

// Each event fills what its plugin sends with it.
struct AdNotice {
    std::string placement;  // the key under which the plugin keeps the ad
    std::string adsId;
    std::string err;
    std::string adNet;  // the network that served the ad

    int precisionType = 0;
    std::string currencyCode;
    int64_t valueMicros = 0;                        // billionths, despite the name
    double value = 0;                               // in whole units of the currency
    std::string format, adPlacement, netPlacement;  // MAX's words
};

class PluginEvents {
public:
    using Handler = Event<const AdNotice&>::Handler;

    void Add(const Owner& owner, PluginFormat format, PluginEvent event, Handler handler);
    void Remove(const Owner& owner);

    // From any thread. A notice that nobody subscribes to at this moment is dropped.
    void Post(PluginFormat format, PluginEvent event, AdNotice notice);

private:
    using Key = std::pair<PluginFormat, PluginEvent>;

    void Raise(Key key, const AdNotice& notice) const;

    // Holds only events with subscribers. The lock is for Post, which reads the keys: all else is on the main thread.
    std::map<Key, Event<const AdNotice&>> events_;
    std::mutex lock_;
};
