// The calls into the Android plugin. Each passes on the platform::JavaError of a call that fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct ShareRequest {
    std::string body;
    std::string subject;
    std::string url;  // of what is attached, if anything
    std::string mimeType = "text/plain";
    bool chooser = false;
    std::string chooserText;
};

struct GameHelperAndroid {
    static std::string getLanguageCode();
    static std::string getDetectedCountryCode();
    static std::string getCountryCode(bool isRequestPermission);
    static int isVn();
    // Answered by the message HandleGetAdsIdentify.
    static void getAdsIdentify();

    static void setRemoveAds4OpenAds(int isRemove);
    static void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow, std::string_view aid);
    static void showAppOpenAd(bool isShowFirst);
    static bool isOpenAdLoaded();
    static void setAllowShowOpen(bool isAllowShowOpenAd);
    static void fixbugBanner();
    static void sendFlagCheckMaxAdsErr();
    static void cfCheckAdErr(bool isCheck);

    static void appReview();
    // The outcome goes to the ad bridge as a message.
    static void showCMP(bool istest = false);
    static void Share(const ShareRequest& request);
    static bool checkPackageAppIsPresent(std::string_view /*pkg*/) { return false; }

    static void setupEnviromentNotify(std::string_view nameAc, std::string_view nameIcon);
    static void setupLocalNotifyNotify(std::string_view dataNoti);
    static int pushNotify(int timeFireInseconds, std::string_view title, std::string_view msg);
    static void cancelNoti(std::string_view ids);

    // An amplitude of -1 is the device's own.
    static void Vibrate(int amply, int lenght);
    static void switchFlash(bool isOn);
    static int getFreeMem();
    static void ScreenInfo();
    static int64_t CurrentTimeMilisReal();
};
