/*
 * Describes the MAX plugin's class and callback interface to the bridge and routes its two
 * formats.
 */
#include "game/ads_networks/max/ads_max_my_bridge.h"

const PluginDescription AdsMaxMyAndroid = {
    .className = "zivozu.plugin.myads.adsmax.AdsMaxMy",
    .interfaceName = "zivozu.plugin.myads.adsmax.IFAdsMaxMy",
    .callbacks = PluginDescription::Callbacks::CodedByMax,
    .routed = {PluginFormat::AppOpen, PluginFormat::NativeFull},
};
