// The two bridges to AdMob, each with a plugin object of its own: one for all formats, and one for the interstitials
// with low floors.
#pragma once

#include "game/ads_admob/bridge/ads_admob_my_if.h"

extern const PluginDescription AdsAdmobMyAndroid, AdsAdmobMyLowAndroid;

class AdsAdmobMyBridge : public SoleBridge<AdsAdmobMyBridge, AdsAdmobMyIF> {
public:
    AdsAdmobMyBridge() : SoleBridge("AdsAdmobMyBridge", AdsAdmobMyAndroid) {}
};

class AdsAdmobMyLowBridge : public SoleBridge<AdsAdmobMyLowBridge, AdsAdmobMyIF> {
public:
    AdsAdmobMyLowBridge() : SoleBridge("AdsAdmobMyLowBridge", AdsAdmobMyLowAndroid) {}
};
