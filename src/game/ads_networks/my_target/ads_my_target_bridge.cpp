/*
 * Describes the two plugins and turns messages sent by name into the events that their callbacks
 * would raise. Each bridge calls ListenToHooks with its own events when it is built; every row of
 * kHooks then gets a listener that posts the row's format and event.
 */
#include "game/ads_networks/my_target/ads_my_target_bridge.h"

namespace {

using enum PluginFormat;
using enum PluginEvent;

struct Hook {
    std::string_view name;
    PluginFormat format;
    std::optional<PluginEvent> event;  // none for a paid notice, whose text says nothing that is used
};

// The interstitial's load failure is spelt apart from its siblings. No hook reports a full-screen click.
constexpr Hook kHooks[] = {
    {"iOSCBBannerLoaded", Banner, Loaded},
    {"iOSCBBannerLoadFail", Banner, LoadFail},
    {"iOSCBBannerClose", Banner, Dismissed},
    {"iOSCBBannerOpen", Banner, Showed},
    {"iOSCBBannerClick", Banner, Click},
    {"iOSCBBannerImpression", Banner, Impression},
    {"iOSCBBannerPaid", Banner, std::nullopt},
    {"iOSCBFullLoaded", Interstitial, Loaded},
    {"iOSCBonFullLoadFail", Interstitial, LoadFail},
    {"iOSCBFullFailedToShow", Interstitial, FailedToShow},
    {"iOSCBFullShowed", Interstitial, Showed},
    {"iOSCBFullDismissed", Interstitial, Dismissed},
    {"iOSCBFullImpresstion", Interstitial, Impression},
    {"iOSCBFullPaid", Interstitial, std::nullopt},
    {"iOSCBGiftLoaded", Rewarded, Loaded},
    {"iOSCBGiftLoadFail", Rewarded, LoadFail},
    {"iOSCBGiftFailedToShow", Rewarded, FailedToShow},
    {"iOSCBGiftShowed", Rewarded, Showed},
    {"iOSCBGiftDismissed", Rewarded, Dismissed},
    {"iOSCBGiftImpresstion", Rewarded, Impression},
    {"iOSCBGiftReward", Rewarded, Reward},
    {"iOSCBGiftPaid", Rewarded, std::nullopt},
};

}  // namespace

const PluginDescription AdsMyTargetAndroid = {
    .className = "zivozu.plugin.myads.mytarget.AdsMyTarget",
    .interfaceName = "zivozu.plugin.myads.mytarget.IFAdsMyTarget",
    .callbacks = PluginDescription::Callbacks::PerFormat,
};

const PluginDescription AdsMyYandexAndroid = {
    .className = "zivozu.plugin.myads.myyandex.AdsMyYandex",
    .interfaceName = "zivozu.plugin.myads.myyandex.IFAdsMyYandex",
    .callbacks = PluginDescription::Callbacks::PerFormat,
};

// The listeners keep a reference to events, which must therefore outlive them, but each has its
// own copy of its row.
void AdsMyTargetIF::ListenToHooks(PluginEvents& events) {
    for (const Hook& hook : kHooks) {
        Listen(std::string(hook.name), [&events, hook](const Message& message) {
            // Paid messages get a listener too, and it ends here without posting.
            if (!hook.event) return;
            // Only failures pass on the text. "iOSCBGiftLoadFail" with the text "no fill" posts a
            // rewarded LoadFail with that error, while "iOSCBGiftLoaded" posts an empty one.
            const bool carriesError = hook.event == LoadFail || hook.event == FailedToShow;
            events.Post(hook.format, *hook.event, {.err = carriesError ? message.text : ""});
        });
    }
}
