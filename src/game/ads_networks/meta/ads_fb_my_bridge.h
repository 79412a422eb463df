// The bridge to the Meta plugin, which draws native ads in an interstitial's place, with or without a large icon.
#pragma once

#include "game/ads_networks/common/plugin_bridge.h"

extern const PluginDescription AdsFbMyAndroid;

// Meta's calls are those that AdMob's plugin has for its native ads.
using AdsFbMyIF = NativeFullBridge;

class AdsFbMyBridge : public SoleBridge<AdsFbMyBridge, AdsFbMyIF> {
public:
    AdsFbMyBridge() : SoleBridge("AdsFbMyBridge", AdsFbMyAndroid) {}
};
