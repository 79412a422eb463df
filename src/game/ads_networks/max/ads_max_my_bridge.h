// The bridge to the MAX plugin: app-open ads, and native ads in an interstitial's place. Its load results name the
// network that served, and its revenue reports are MAX's own.
#pragma once

#include "game/ads_networks/common/plugin_bridge.h"

extern const PluginDescription AdsMaxMyAndroid;

class AdsMaxMyIF : public PluginBridge {
public:
    void setTestDevices(Name testDevices) { Send("setTestDevices", testDevices); }
    void setCfNtFull(const ClickRules& rules) { SendClickRules(rules); }

    void loadOpenAd(Name placement, Name adsId) { Send("loadOpenAd", placement, adsId); }
    bool showOpenAd(Name placement) { return Ask("showOpenAd", placement); }

    void loadNativeFull(Name placement, Name adsId) { Send("loadNativeFull", placement, adsId); }
    bool showNativeFull(Name placement, const FullShow& how) {
        return Ask("showNativeFull", placement, how.timeClose, how.timeNtDl);
    }
};

class AdsMaxMyBridge : public SoleBridge<AdsMaxMyBridge, AdsMaxMyIF> {
public:
    AdsMaxMyBridge() : SoleBridge("AdsMaxMyBridge", AdsMaxMyAndroid) {}
};
