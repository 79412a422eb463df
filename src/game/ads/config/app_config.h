// Values fixed for this build. Addresses, ad-unit ids and keys come from the device settings.
#pragma once

#include <string>

#include "platform/device.h"

// Everything is static, so no instance is needed. The addresses that depend on the device settings
// are functions, since their first part is known only at run time; the rest are compile-time
// constants.
struct AppConfig {
    static constexpr int verapp = 39;
    static constexpr int gameID = 1;
    static constexpr auto appid = "com.game.pelloran.village";

    // In the two store addresses, {0} stands for a package id.
    static constexpr auto urlstore = "market://details?id={0}";
    // The {0} is still in the result, and the caller has to fill it in.
    static std::string urlstorehttp() {
        return platform::DeviceSetting("addresses.store") + "/store/apps/details?id={0}";
    }
    static std::string urlLogEvent() { return platform::DeviceSetting("addresses.eventLog") + "/api"; }
    static std::string urlPolicy() { return platform::DeviceSetting("addresses.website") + "/policy"; }

    static constexpr bool isDataEncode = true;
    static constexpr int Flag_show_langeAge = 0;
    static constexpr bool isHardwareAccelerated = false;
    static constexpr int Flag_Admob_Optimize = 0;
    static constexpr bool IAP_use_new = true;
    static constexpr bool isOnlyDefault = false;
    static constexpr bool isBannerIpad = false;
    static constexpr int PerValuePostFir = 100;
    static constexpr int PerValuePostIAP = 70;

    static constexpr auto defaultStepBanner = "cir:0#re:0";
    // In the form that ParseStepList reads: network 3 goes into the rotation, then 0 and 10 are
    // asked in that order.
    static constexpr auto defaultStepFull = "cir:3#re:0,10";
    static constexpr auto defaultExcluseFull = "";
    static constexpr auto defaultStepGift = "cir:3#re:0";
};
