// How AdMob's five kinds of banner differ, as far as that is a matter of values.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/ad_requests.h"
#include "game/ads_networks/common/full_screen_kind.h"

// A kind's trace lines: the prefix, the names of the placement, and one of these, with values after some. A kind
// without a prefix writes none, and an empty text is a line that the kind does not write.
struct BannerTraces {
    std::string prefix;
    std::string tryLoad, load, loadMissing, loadBusy;
    std::string show, showMissing, showAsked, showBusy, showLoaded;
    std::string hide, destroy, autoreload;  // whole lines, as the plain banner's loadBusy
    std::string loaded, loadedMissing, hideOther;
    std::string failed, failedMissing, failedLoading;
    std::string impression, impressionMissing, impressionHides, click;
};

struct BannerKind {
    using Placement = std::shared_ptr<AdPlacementInView>;
    using Name = const std::string&;

    PluginFormat format;
    std::string word;  // in the manager's log
    BannerTraces trace;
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
