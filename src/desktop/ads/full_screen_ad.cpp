/*
 * Runs a full-screen ad as one posted task, which opens the screen, ties its click and its end to
 * the listener and then reports the opening.
 */
#include "desktop/ads/full_screen_ad.h"

#include "desktop/ads/test_product.h"

namespace desktop {

void ShowFullScreenAd(Context& context, const AdNetwork& network, AdScreen::Options options, AdListener listener,
                      float delaySeconds) {
    // Holds context and network by reference, so both must outlive the task and the screen.
    const auto begin = [&context, &network, options, listener] {
        if (network.failsShows) return listener(AdEvent::ShowFailed);

        AdScreen& screen = AdScreen::Open(TestProduct::InTurn(context.adsServed++), network.title, options);
        screen.clicked = [listener] { listener(AdEvent::Clicked); };
        screen.ended = [&network, options, listener] {
            // Comes before Dismissed, so a listener that finishes on Dismissed has already heard
            // of the reward.
            if (options.kind == AdScreen::Kind::Rewarded && !network.skipsRewards) listener(AdEvent::Rewarded);
            listener(AdEvent::Dismissed);
        };
        for (AdEvent event : {AdEvent::Showed, AdEvent::Impression, AdEvent::Paid}) listener(event);
    };
    context.Later(begin, delaySeconds);
}

}  // namespace desktop
