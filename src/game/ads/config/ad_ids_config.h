// The ad-unit ids and keys of this build, read from the device settings.
#pragma once

#include <string>

#include "platform/device.h"

// Each function looks up its own name under "adIds.", so AdmobPlBanner() reads the setting
// "adIds.AdmobPlBanner". The key is a text that repeats the function's name, and the compiler does
// not check that they agree: rename a function, its text and the setting together. Nothing is
// cached here, so each call asks the device settings again and returns a new string.
struct AdIdsConfig {
    // Placement id strings; see addAdPlacement.
    static std::string AdmobPlOpenAd() { return Read("AdmobPlOpenAd"); }
    static std::string AdmobPlBanner() { return Read("AdmobPlBanner"); }
    static std::string AdmobPlCl() { return Read("AdmobPlCl"); }
    static std::string AdmobPlRect() { return Read("AdmobPlRect"); }
    static std::string AdmobPlBnNt() { return Read("AdmobPlBnNt"); }
    static std::string AdmobPlBnNativeCl() { return Read("AdmobPlBnNativeCl"); }
    static std::string AdmobPlNative() { return Read("AdmobPlNative"); }
    static std::string AdmobPlNtFull() { return Read("AdmobPlNtFull"); }
    static std::string AdmobPlNtIcFull() { return Read("AdmobPlNtIcFull"); }
    static std::string AdmobPlMNtFull() { return Read("AdmobPlMNtFull"); }
    static std::string AdmobPlFullImg() { return Read("AdmobPlFullImg"); }
    static std::string AdmobPlFullAll() { return Read("AdmobPlFullAll"); }
    static std::string AdmobPlFullRwInter() { return Read("AdmobPlFullRwInter"); }
    static std::string AdmobPlFullRwRw() { return Read("AdmobPlFullRwRw"); }
    static std::string AdmobPlGift() { return Read("AdmobPlGift"); }

    // Ids separated by ";", highest floor first.
    static std::string TargetBnFloor() { return Read("TargetBnFloor"); }
    static std::string TargetFullFloor() { return Read("TargetFullFloor"); }
    static std::string TargetGiftFloor() { return Read("TargetGiftFloor"); }
    static std::string YandexBnFloor() { return Read("YandexBnFloor"); }
    static std::string YandexFullFloor() { return Read("YandexFullFloor"); }
    static std::string YandexGiftFloor() { return Read("YandexGiftFloor"); }

    // The spelling is part of the key; changing it here alone would look up a different setting.
    static std::string AdmobImmirsive() { return Read("AdmobImmirsive"); }
    static std::string AdvertyApiKey() { return Read("AdvertyApiKey"); }
    static std::string OdeeoAppkey() { return Read("OdeeoAppkey"); }
    static std::string OdeeoPlacementId() { return Read("OdeeoPlacementId"); }

private:
    // The one place that adds the prefix. Callers pass the bare name.
    static std::string Read(const std::string& name) { return platform::DeviceSetting("adIds." + name); }
};

// The ids of one network on both kinds of phone.
struct AdsId {
    // The first row is for Android and the second for iOS. Every field starts empty, and the
    // struct does not choose between the platforms itself.
    std::string andAppId, andBannerId, andFullId, andRewardId;
    std::string iosAppId, iosBannerId, iosFullId, iosRewardId;
};
