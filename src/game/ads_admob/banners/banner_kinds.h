// How AdMob's five kinds of banner differ, as far as that is a matter of values.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/ad_requests.h"
#include "game/ads_networks/common/full_screen_kind.h"

// The words of a kind's trace lines: "ads rect " + names + " admobmy tryLoadRectBanner". A kind without a prefix
// writes none.
struct BannerTraceWords {
    std::string prefix;      // "ads bn "
    std::string operations;  // "Banner", as in "loadBanner"
    std::string events;      // "BannerAd", as in "OnBannerAdLoadedEvent"
    std::string impression;  // "BannerImpression"
};

struct BannerKind {
    using Placement = std::shared_ptr<AdPlacementInView>;
    using Name = const std::string&;

    PluginFormat format;
    std::string word;  // in the manager's log
    BannerTraceWords trace;
    PaidKind paidKind;
    std::array<const char*, 2> counters;  // the events of a paid impression

    Placement (*find)(AdsBase& adapter, Name placement);
    std::vector<Placement> (*all)(const AdsBase& adapter);

    void (*load)(Name placement, Name adsId);
    void (*show)(Name placement, const BannerLayout& layout, App_Open_ad_Orien orien) = nullptr;
    void (*hide)();
    void (*destroy)() = nullptr;

    // For the two kinds that take turns with the other networks in the banner's slot: the manager's code for the kind.
    // They keep a loaded ad when asked to load, may be held to their high-priority ids, and push other banners aside.
    std::optional<int> slotCode;
    bool reloadsByAge = true;
    bool showRewindsCursor = true;
    bool reportsLoadOk = true;
    bool reportsStrayFailure = true;  // one that comes while nothing is loading
    bool timerNeedsRealShow = true;   // which AdMob never reports, so that such a timer stands still
    bool countsShowTime = false;      // an id keeps when its ad began to count while shown
};

namespace banner_kinds {

extern const BannerKind kPlain, kCollapsible, kRect, kNative, kNativeCollapse;

}  // namespace banner_kinds
