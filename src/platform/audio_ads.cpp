/*
 * Gives the text names of Audiomob's statuses and failures, and tells the service when a banner
 * component is enabled or disabled. Without an installed service the banner does nothing.
 */
#include "platform/audio_ads.h"

namespace platform {

const char* NameOf(AudiomobStatus status) {
    // Indexed by the enum's value, so both must keep the same order.
    constexpr const char* kNames[] = {"RequestFailed", "PlaybackFailed", "Started",  "Paused",  "Resumed",
                                      "Skipped",       "Stopped",        "Canceled", "Finished"};
    return kNames[static_cast<int>(status)];
}

const char* NameOf(AudiomobFailure failure) {
    return failure == AudiomobFailure::RequestFailed ? "RequestFailed" : "PlaybackFailed";
}

void AudiomobBanner::AtEnable() {
    if (Audiomob::IsInstalled()) Audiomob::Get().BannerEnabled(*this);
}

void AudiomobBanner::AtDisable() {
    if (Audiomob::IsInstalled()) Audiomob::Get().BannerDisabled(*this);
}

}  // namespace platform
