// The bridge to the Meta plugin, which draws native ads in an interstitial's place, with or without a large icon.
#pragma once

#include "game/ads_networks/common/plugin_bridge.h"

extern const PluginDescription AdsFbMyAndroid;

class AdsFbMyBridge : public SoleBridge<AdsFbMyBridge, NativeFullBridge> {
public:
    AdsFbMyBridge() : SoleBridge("AdsFbMyBridge", AdsFbMyAndroid) {}
};
