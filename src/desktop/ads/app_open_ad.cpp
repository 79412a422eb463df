/*
 * Decides when an app-open ad is due, shows it through the admob network and tells the game of its
 * course in text messages. Show and PromptAfterResume both pass IsDue, which weighs permission,
 * launch number and the gap since the last show. A prompt has a second gap of its own, so
 * prompting does not put off the ad itself.
 */
#include "desktop/ads/app_open_ad.h"

#include <fmt/format.h>

#include <cmath>

#include "base/clock.h"
#include "desktop/ads/full_screen_ad.h"
#include "platform/messages.h"

namespace desktop {

// Leaves the launch number and the gap to IsDue, so Show may still do nothing when this is true.
bool AppOpenAd::IsReady() const {
    const Switches& switches = context_.switches;
    return !rules.adId.empty() && !adsRemoved && !switches.offline && switches.admob.failingLoads == 0;
}

bool AppOpenAd::IsDue() const {
    return allowed && !adsRemoved && rules.fromLaunch >= 1 && launch_ >= rules.fromLaunch && GapHasPassed(lastShow_);
}

// With no earlier time the gap counts as passed. A gap of 30 seconds has passed at exactly 30.
bool AppOpenAd::GapHasPassed(std::optional<DateTime> since) const {
    return !since || (Clock::UtcNow() - *since).TotalSeconds() >= rules.gapSeconds;
}

void AppOpenAd::PromptAfterResume() {
    if (!IsDue() || !GapHasPassed(lastPrompt_)) return;
    lastPrompt_ = Clock::UtcNow();
    Send("showOpenAd", "");
}

void AppOpenAd::Show(bool isFirst) {
    if (!IsDue()) return;
    AdNetwork& network = context_.switches.admob;
    const bool filled = context_.switches.Fills(network);
    Send("onLoadOpenAd", rules.adId);
    Send("onLoadResultOpenAd", fmt::format("{};{};{:d}", rules.adId, network.id, filled));
    if (!filled) return;
    // Set only for a filled ad, so an unfilled try does not start the gap, but a show that fails
    // afterwards does.
    lastShow_ = Clock::UtcNow();
    ShowFullScreenAd(context_, network, {}, [this, isFirst](AdEvent event) { Report(event, isFirst); });
}

void AppOpenAd::Report(AdEvent event, bool isFirst) {
    const AdNetwork& network = context_.switches.admob;
    switch (event) {
        case AdEvent::Showed: return Send("onShowOpenNative", isFirst ? "onFirstAdOpen" : "onAdOpen");
        case AdEvent::ShowFailed: return Send("onShowOpenNative", "onAdFailedToShow");
        case AdEvent::Dismissed: return Send("onShowOpenNative", "onAdClose");
        case AdEvent::Impression: return Send("onAdImpressionOpenNative", "onAdImpression");
        case AdEvent::Clicked: return Send("onClickedOpenNative", fmt::format("{};{}", rules.adId, network.id));
        case AdEvent::Paid:
            // An impression worth 0.002 dollars is sent as 2000000.
            return Send("onOpenAdPaidEvent", fmt::format("{};{};{};USD;{}", rules.adId, network.id, kExactPrecision,
                                                         std::llround(network.usdPerImpression * kPluginUnitsPerUsd)));
        default: return;
    }
}

void AppOpenAd::Send(std::string_view method, std::string text) {
    context_.Send(platform::kAdMessageReceiver, method, std::move(text));
}

}  // namespace desktop
