// The game's way to the device: its identifiers, links, notifications, the review and consent forms, the clock, and the
// switches of the app-open ad. It lives in the start-up scene, on the object to which the plugin sends its messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

enum class Type_vibreate { Vib_Max, Vib_Error, Vib_Success, Vib_Waring, Vib_Light, Vib_Medium, Vib_Heavy, Vib_Min };

class GameHelper : public Component {
public:
    static constexpr std::string_view CountryDefault = "default";
    static constexpr std::string_view KeyConfigVibrate = "key_config_vibrate";

    static inline Ref<GameHelper> Instance;
    // The consent form has been asked for.
    static inline bool isShowCMP = false;

    std::string deviceid;
    std::string countryCode;   // in lower case
    std::string languageCode;  // in lower case; "default" when unknown
    std::string AdsIdentify;   // empty when unknown
    // Whether the app-open ad may show now.
    bool isAlowShowOpen = false;

    GameHelper();

    // ---- Identity. The three "get" operations without a result refresh the fields above.

    void getLanguageCode();
    void getCountryCode();
    // The answer arrives later.
    void getAdsIdentify();
    // 1 in the region "vn", 3 when not yet asked.
    static int getFlagVn();
    // Messages from the plugin, on any thread.
    void HandleGetCountryCode(std::string description);
    void HandleGetAdsIdentify(std::string description);

    // ---- Links and the store

    static void gotoLink(std::string_view url);
    static void gotoStore(std::string_view idapp);
    static void openFanpage(std::string_view pageid);
    // The game's own page, in the store's app and on the web.
    static std::string getlinkStore();
    static std::string getlinkHttpStore();
    static void rate() { appReview(); }
    static bool appReview();
    static bool checkPackageAppIsPresent(std::string_view /*package*/) { return false; }

    // ---- Notifications

    // Gives the notification's id.
    static int pushNotify(int timeFireInseconds, std::string_view title, std::string_view msg);
    static void cancelNoti(std::string_view ids);

    // ---- The app-open ad

    static void configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime, std::string_view adid);
    static void setRemoveAds4OpenAds(int isRemove);
    static void loadAppOpenAdFull4First();
    static bool isOpenAdLoaded();
    // True when an interstitial is shown in its place; otherwise the plugin is asked for its own.
    bool showAppOpenAdFirst(int flagShow, bool allow2 = false);
    // Tells the plugin whether it may show one now: only with isAlowShowOpen, and while no other ad is up.
    void setFlagAdShowing();
    static void setAllowShowOpenAd(bool isShowopen);
    static void cfCheckAdErr(bool isCheck);

    // ---- Consent

    // False when it has been dealt with before.
    static bool showCMP();
    static bool isRequestIDFA();
    static void requestIDFA();

    // ---- Hardware

    static int64_t CurrentTimeMilisReal();
    // In megabytes. The plugin cannot measure the disk, so there is always plenty.
    static int getFreeDisk() { return 10000; }
    static int getFreeMem();
    static float getScreenWidth();
    static void ChangeSettingVibrate(bool value);
    static void Vibrate(Type_vibreate type);
    static void switchFlash(bool isOn);
    static bool checkLvXaDu() { return true; }

private:
    void AtCreation() override;
    void AtStart() override;
    void TakeCountryCode(std::string_view code);
};
