// The bridges to the myTarget and Yandex plugins, which are alike. They keep one ad of each format, and their
// callbacks name neither placement nor id. A banner is loaded by asking to show it.
//
// Each bridge also answers messages by name, such as "iOSCBFullLoaded", in the plugins' place.
#pragma once

#include "game/ads/ad_requests.h"
#include "game/ads_networks/common/plugin_bridge.h"

extern const PluginDescription AdsMyTargetAndroid, AdsMyYandexAndroid;

class AdsMyTargetIF : public PluginBridge {
public:
    using Layout = const BannerLayout&;
    using Orientation = App_Open_ad_Orien;

    void addTestDevice(Name deviceId) { Send("addTestDevice", deviceId); }
    void setTestMode(bool isTestMode) { Send("setTestMode", isTestMode); }

    // Moves a banner that is still loading.
    void setBannerPos(Layout at) { Send("setBannerPos", int(at.pos), int(at.width), at.dxCenter); }
    void showBanner(Name adsId, Layout at, Orientation orien) {
        Send("showBanner", adsId, int(at.pos), int(at.width), int(orien), kIPad, at.dxCenter);
    }
    void hideBanner() { Send("hideBanner"); }

    void clearCurrFull() { Send("clearCurrFull"); }
    void loadFull(Name adsId) { Send("loadFull", adsId); }
    bool showFull() { return Ask("showFull"); }

    void clearCurrGift() { Send("clearCurrGift"); }
    void loadGift(Name adsId) { Send("loadGift", adsId); }
    bool showGift() { return Ask("showGift"); }

protected:
    // The hooks raise the events as the plugin's own callbacks would.
    void ListenToHooks(PluginEvents& events);

private:
    static constexpr bool kIPad = false;
};
using AdsMyYandexIF = AdsMyTargetIF;

class AdsMyTargetBridge : public SoleBridge<AdsMyTargetBridge, AdsMyTargetIF> {
public:
    AdsMyTargetBridge() : SoleBridge("AdsMyTargetBridge", AdsMyTargetAndroid) { ListenToHooks(events); }
};

class AdsMyYandexBridge : public SoleBridge<AdsMyYandexBridge, AdsMyYandexIF> {
public:
    AdsMyYandexBridge() : SoleBridge("AdsMyYandexBridge", AdsMyYandexAndroid) { ListenToHooks(events); }
};
