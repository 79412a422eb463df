/*
 * Describes the Meta plugin to its bridge and routes both native full-screen layouts.
 */
#include "game/ads_networks/meta/ads_fb_my_bridge.h"

const PluginDescription AdsFbMyAndroid = {
    .className = "zivozu.plugin.myads.adsfb.AdsFbMy",
    .interfaceName = "zivozu.plugin.myads.adsfb.IFAdsFbMy",
    .routed = {PluginFormat::NativeFull, PluginFormat::NativeIconFull},
};
