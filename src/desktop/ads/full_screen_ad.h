// The course of a full-screen ad, the same for all networks.
#pragma once

#include "desktop/ads/ad_event.h"
#include "desktop/core/context.h"
#include "desktop/views/ad_screen.h"

namespace desktop {

// The listener gets ShowFailed alone, or else Showed, Impression, Paid, Rewarded where that is due, and Dismissed.
void ShowFullScreenAd(Context& context, const AdNetwork& network, AdScreen::Options options, AdListener listener,
                      float delaySeconds = 0);

}  // namespace desktop
