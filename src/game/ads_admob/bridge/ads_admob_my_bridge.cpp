/*
 * Describes the plugin object behind each of the two bridges. Both name the same plugin class and
 * callback interface, and differ in the formats routed to them and in the methods marked as
 * unsupported.
 */
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"

namespace {

using enum PluginFormat;

constexpr std::string_view AdsAdmobMyName = "zivozu.plugin.myads.adsmob.AdsAdmobMy";
constexpr std::string_view IFAdsAdmobMyName = "zivozu.plugin.myads.adsmob.IFAdsAdmobMy";

}  // namespace

const PluginDescription AdsAdmobMyAndroid = {
    .className = AdsAdmobMyName,
    .interfaceName = IFAdsAdmobMyName,
    .routed = {Banner, Collapsible, RectBanner, NativeFull, Interstitial, Rewarded, CollapsibleNative, AppOpen,
               MultiNativeFull, BannerNative, RewardedInterstitial, RewardedAsInterstitial, NativeIconFull},
};

// The unsupported entries are the method strings that AdsAdmobMyIF sends, so they must match those
// letter for letter; a renamed string has to change in both places.
const PluginDescription AdsAdmobMyLowAndroid = {
    .className = AdsAdmobMyName,
    .interfaceName = IFAdsAdmobMyName,
    .routed = {Banner, Collapsible, RectBanner, NativeFull, Interstitial, Rewarded},
    .unsupported = {"showBnNt", "loadBnNt", "hideBnNt", "destroyBnNt", "setCfNtFull", "setCfAreaExcluseFlicAsFull",
                    "setCfAreaExcluseFlicAscl", "setTypeBnnt", "setTestDevices", "loadMultiNtFull", "showMultiNtFull",
                    "loadFullRwInter", "showFullRwInter", "loadFullRwRw", "showFullRwRw"},
};
