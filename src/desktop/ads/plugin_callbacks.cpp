/*
 * Turns each ad event into a method name and an argument list, then queues one task that logs the
 * call and invokes the proxy with it. ListenerFor wraps Send for one request, and Send asks
 * MethodFor and ArgumentsFor. Both run on the sender's thread before anything is queued, so the
 * task on the plugin thread only delivers finished values.
 */
#include "desktop/ads/plugin_callbacks.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "desktop/core/java_methods.h"

namespace desktop {
namespace {

struct Spelling {
    std::string_view coded;
    std::string_view ofFullScreen;  // follows "onFull" or "onGift"
    std::string_view ofBanner;      // follows "onBanner"
};

// The misspellings are the plugins' own.
const std::map<AdEvent, Spelling> kSpellings = {
    {AdEvent::Loaded, {"onLoaded", "Loaded", "Loaded"}},
    {AdEvent::LoadFailed, {"onLoadFail", "LoadFail", "LoadFail"}},
    {AdEvent::ShowFailed, {"onShowFail", "FailedToShow", ""}},
    {AdEvent::Showed, {"onShowed", "Showed", "Open"}},
    {AdEvent::Impression, {"onImpresstion", "Impresstion", "Impression"}},
    {AdEvent::Paid, {"onPaidEvent", "PaidEvent", "PaidEvent"}},
    {AdEvent::Clicked, {"onClick", "Click", "Click"}},
    {AdEvent::Rewarded, {"onRewarded", "Reward", ""}},
    {AdEvent::Dismissed, {"onDismissed", "Dismissed", "Close"}},
};

// Clicked becomes "onBannerClick" for Banner, "onGiftClick" for Rewarded and "onFullClick" for
// other codes in the Plain dialect, but "onClick" in the rest. An event without a row in the table
// makes at() throw.
std::string MethodFor(Dialect dialect, AdCode code, AdEvent event) {
    const Spelling& spelling = kSpellings.at(event);
    if (dialect != Dialect::Plain) return std::string(spelling.coded);
    if (code == AdCode::Banner) return fmt::format("onBanner{}", spelling.ofBanner);
    return fmt::format("on{}{}", code == AdCode::Rewarded ? "Gift" : "Full", spelling.ofFullScreen);
}

JavaArgs RevenueArguments(Dialect dialect, const AdNetwork& network, const AdRequest& request) {
    // Rounds because a product of doubles can fall just short of a whole number: 0.29 * 100 would
    // be cut to 28 by a cast.
    const int64_t units = std::llround(network.usdPerImpression * kPluginUnitsPerUsd);
    switch (dialect) {
        case Dialect::Plain: return {kExactPrecision, "USD", units};
        case Dialect::Max:
            return {network.id, request.code == AdCode::AppOpen ? "APPOPEN" : "NATIVE", request.placement, request.adId,
                    network.usdPerImpression};
        default: return {network.id, kExactPrecision, "USD", units};
    }
}

// Order matters, as the proxy gets these by position: the ad's code, placement and id come first,
// except for Plain, and the event's own values follow. Loaded for a Max interstitial gives 4,
// placement, ad id, network id.
JavaArgs ArgumentsFor(Dialect dialect, const AdNetwork& network, const AdRequest& request, AdEvent event) {
    JavaArgs args;
    if (dialect != Dialect::Plain) args = {static_cast<int>(request.code), request.placement, request.adId};

    if (event == AdEvent::LoadFailed) args.push_back(kNoFillError);
    if (event == AdEvent::ShowFailed) args.push_back(kShowError);
    if (event == AdEvent::Loaded && dialect == Dialect::Max) args.push_back(network.id);
    if (event == AdEvent::Paid) {
        for (JavaValue& value : RevenueArguments(dialect, network, request)) args.push_back(std::move(value));
    }
    return args;
}

}  // namespace

void PluginCallbacks::Send(const AdRequest& request, AdEvent event) const {
    // The call log is captured by reference and must still exist when the task runs.
    context.pluginThread.Queue([&calls = context.calls, source = network.id, proxy = proxy,
                                method = MethodFor(dialect, request.code, event),
                                args = ArgumentsFor(dialect, network, request, event)] {
        calls.Add(source, method, ArgumentTexts(args));
        proxy.Invoke(method, args);
    });
}

// The listener carries its own copy of this struct and the request, but the copy still refers to
// the same Context and AdNetwork, which must outlive it.
AdListener PluginCallbacks::ListenerFor(AdRequest request) const {
    return [callbacks = *this, request = std::move(request)](AdEvent event) { callbacks.Send(request, event); };
}

}  // namespace desktop
