// How one network's full-screen ads differ from another's. An adapter has one WaterfallRules, and a FullScreenKind for
// each format that it serves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/adapter/ads_base.h"
#include "game/ads_networks/common/plugin_events.h"

// The formats of AdMob's revenue report, which are not the plugins' codes.
enum class PaidKind {
    Banner = 0,
    Collapsible = 1,
    RectBanner = 2,
    NativeFull = 3,
    Interstitial = 4,
    Rewarded = 5,
    AppOpen = 10,
    NativeBanner = 12,
};

struct WaterfallRules {
    std::string mediation;  // the network's name in the manager's log

    // ---- Loading

    // An id that fails the test ends the walk without an answer.
    bool (*acceptsId)(std::string_view id) = nullptr;
    bool isSilentWithoutIds = false;
    bool startsWithNewIds = false;  // see PluginAdapter::newIds

    // ---- Showing

    bool tracksShowing = false;      // an ad on screen blocks loads and shows of its placement
    bool showDropsCallback = false;  // even a refused show unhooks the caller of the last one
    bool showSpendsAd = false;       // it stops counting as loaded at the show, not at the close
    bool ignoresRefusal = false;     // this plugin reports a refused show by an event

    // ---- Reports

    bool hasAnonymousEvents = false;  // they are about the format's only placement, and the id last sent
    bool clickNamesId = false;        // in the report's network field
    bool reportsImpressions = true;
    void (*reportRevenue)(PaidKind kind, const AdNotice& paid) = nullptr;
};

struct FullScreenKind {
    enum class Delay {
        AsAsked,
        Never,
        Brief,  // a moment at most, after which the waiting overlay closes
    };

    PluginFormat format;
    void (*load)(const AdPlacementFull& adpl, const std::string& adsId);
    bool (*show)(const std::string& placement, const FullShow& show);
    void (*clear)(const std::string& placement) = nullptr;

    Delay delay = Delay::AsAsked;
    bool skipsIdTest = false;
    bool reportsHighPriority = false;  // its loaded query may answer 2
    bool loadNamesNetwork = false;     // the serving network becomes the adapter's fullAdNetwork

    PaidKind paidKind = PaidKind::Interstitial;
    std::vector<std::string> counters;  // the events of a paid impression, after "show_ads_total_imp"
    std::string clickEvent, secondAdClickEvent;
};
