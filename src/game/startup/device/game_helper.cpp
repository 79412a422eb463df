/*
 * Keeps the device's identifiers and passes the game's wishes on to the plugin through
 * GameHelperAndroid. AtCreation fills the fields from the device and from what earlier runs
 * stored; AtStart then asks for the country or advertising id only where it is still missing.
 * Answers that the plugin sends later come in as messages, are moved to the main thread, and
 * replace both the field and its stored setting. The region flag, the vibration switch and the
 * consent state have no field and are read from the settings at each use.
 */
#include "game/startup/device/game_helper.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/text.h"
#include "engine/render/display.h"
#include "engine/storage/settings.h"
#include "game/ads/game_ads_helper_bridge.h"
#include "game/services/fir_helper.h"
#include "game/startup/device/game_helper_android.h"
#include "game/startup/language/mutil_language.h"
#include "game/startup/session/startup_ads.h"
#include "game/startup/settings/stored_setting.h"
#include "game/startup/util/main_thread_dispatcher.h"
#include "platform/device.h"

namespace {

constexpr const char* kCountryKey = "mem_countryCode";
constexpr const char* kLanguageKey = "mem_languageCode";
constexpr const char* kAdsIdKey = "key_ads_identify";
constexpr int kInVn = 1;
// The default of 3 differs from kInVn, so the first getCountryCode outside "vn" goes on to ask the
// plugin.
constexpr StoredInt kRegionFlag{"mem_dt_iam", 3};
constexpr StoredInt kVibrates{GameHelper::KeyConfigVibrate, 1};
constexpr StoredInt kTrackingRequestLevel{"lv_show_request_idfa"};
constexpr StoredInt kConsentHandled{"mem_show_CMP"};

constexpr const char* kStoreLink = "market://details?id={0}";
constexpr const char* kStoreWebLink = "https://play.google.com/store/apps/details?id={0}";

struct Vibration {
    int amplitude;
    int milliseconds;
};

// By Type_vibreate.
constexpr auto kVibrations =
    std::to_array<Vibration>({{100, 200}, {-1, 70}, {-1, 60}, {-1, 50}, {70, 40}, {85, 55}, {100, 70}, {60, 35}});

std::string OwnPackage() { return platform::DeviceSetting("attribution.appId"); }

// The fields belong to the main thread, so a message from another only enqueues its work.
void OnMainThread(Action action) {
    // On the main thread the action has run when this returns; from another thread it is still
    // waiting in the queue.
    MainThreadDispatcher::IsMainThread() ? action() : MainThreadDispatcher::Enqueue(std::move(action));
}

}  // namespace

GameHelper::GameHelper() {
    // The plugin addresses its messages by these names, so they must not change along with the
    // methods.
    Listen("HandleGetCountryCode", [this](const Message& message) { HandleGetCountryCode(message.text); });
    Listen("HandleGetAdsIdentify", [this](const Message& message) { HandleGetAdsIdentify(message.text); });
}

void GameHelper::AtCreation() {
    if (Instance) return;
    Instance = this;
    deviceid = platform::Device::Get().UniqueId();
    countryCode = Settings::GetText(kCountryKey);
    AdsIdentify = Settings::GetText(kAdsIdKey);
    // What a device reports when the player has opted out.
    if (AdsIdentify.starts_with("0000000")) AdsIdentify.clear();
    getLanguageCode();
    if (languageCode.empty()) languageCode = MutilLanguage::langDefault;
    FIRhelper::checkGroupTier(countryCode);
    MutilLanguage::Instance().initRes();
}

void GameHelper::AtStart() {
    // A component that did not become Instance has loaded no identifiers and must not ask for them
    // a second time.
    if (Instance != this) return;
    startup_ads::ReadRegionalRules();
    if (countryCode.empty() || countryCode == CountryDefault) {
        // This sets the field but not the stored country; TakeCountryCode is what writes
        // kCountryKey.
        getCountryCode();
    } else {
        FIRhelper::checkGroupTier(countryCode);
        Log::Info("diror: GameHelper Start countryCode=" + countryCode);
    }
    // An id that AtCreation cleared because of an opt-out counts as missing, so it is asked for
    // again at each start and a changed choice gets noticed.
    if (AdsIdentify.size() < 2) getAdsIdentify();
}

void GameHelper::getLanguageCode() {
    languageCode = ToLower(GameHelperAndroid::getLanguageCode());
    Log::Info("diror: GameHelper getLanguageCode=" + languageCode);
    Settings::SetText(kLanguageKey, languageCode);
}

void GameHelper::getCountryCode() {
    countryCode = ToLower(GameHelperAndroid::getDetectedCountryCode());
    Log::Info("diror: GameHelper getCountryCode countryCode=" + countryCode);
    // Once the flag is 1, this method leaves it so: a device found in "vn" before and in "us" now
    // skips both branches. With any other flag the plugin's own test decides. For "us" and an
    // answer of 0, the flag becomes 0 and the event is named check_isvna2us_0.
    if (countryCode == "vn") {
        kRegionFlag.Set(kInVn);
        FIRhelper::logEvent(Format("check_isvna1{0}_{1}", countryCode, kInVn));
    } else if (getFlagVn() != kInVn) {
        kRegionFlag.Set(GameHelperAndroid::isVn());
        FIRhelper::logEvent(Format("check_isvna2{0}_{1}", countryCode, getFlagVn()));
    }
    Log::Info(Concat("diror: GameHelper getCountryCode iam=", getFlagVn()));
}

int GameHelper::getFlagVn() { return kRegionFlag(); }

void GameHelper::getAdsIdentify() {
    Log::Info("diror: GameHelper call getAdsIdentify");
    GameHelperAndroid::getAdsIdentify();
}

void GameHelper::HandleGetCountryCode(std::string description) {
    // The lambda owns the lowered text, so the view that TakeCountryCode receives stays valid even
    // when the work has waited in the queue.
    OnMainThread(Bind(this, [this, code = ToLower(description)] { TakeCountryCode(code); }));
}

void GameHelper::TakeCountryCode(std::string_view code) {
    // Has to be worked out before the field is overwritten. From "us" to "vn" is a move, from ""
    // to "vn" is not, so a first answer does not make the regional rules be read again.
    const bool hasMoved = !countryCode.empty() && countryCode != code;
    countryCode = code;
    Log::Info("diror: GameHelper HandleGetCountryCode countryCode=" + countryCode);
    Settings::SetText(kCountryKey, countryCode);
    // The answer can come when there is no FIRhelper instance; the static checkGroupTier below
    // needs none.
    if (FIRhelper::Instance) FIRhelper::Instance->checkcounty();
    // AtStart read the rules for the country known then, so a different one calls for another
    // reading, after the new code has been stored.
    if (hasMoved) startup_ads::ReadRegionalRules();
    FIRhelper::checkGroupTier(countryCode);
}

void GameHelper::HandleGetAdsIdentify(std::string description) {
    OnMainThread(Bind(this, [this, identifier = std::move(description)] {
        AdsIdentify = identifier;
        Log::Info("diror: GameHelper HandleGetAdsIdentify AdsIdentify=" + AdsIdentify);
        Settings::SetText(kAdsIdKey, AdsIdentify);
    }));
}

void GameHelper::gotoLink(std::string_view url) { platform::Device::Get().OpenLink(url); }

void GameHelper::gotoStore(std::string_view idapp) { gotoLink(Format(kStoreLink, idapp)); }

void GameHelper::openFanpage(std::string_view pageid) { gotoLink(Concat("https://www.facebook.com/", pageid)); }

std::string GameHelper::getlinkStore() { return Format(kStoreLink, OwnPackage()); }

std::string GameHelper::getlinkHttpStore() { return Format(kStoreWebLink, OwnPackage()); }

bool GameHelper::appReview() {
    try {
        GameHelperAndroid::appReview();
        // True says that the form was asked for without an error, not that the player has rated
        // the game.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int GameHelper::pushNotify(int timeFireInseconds, std::string_view title, std::string_view msg) {
    Log::Info(Format("diror: GameHelper pushNotify when={0}, title={1}, msg={2}", timeFireInseconds, title, msg));
    return GameHelperAndroid::pushNotify(timeFireInseconds, title, msg);
}

void GameHelper::cancelNoti(std::string_view ids) {
    Log::Info(Concat("diror: GameHelper cancelNoti idsNoti=", ids));
    GameHelperAndroid::cancelNoti(ids);
}

bool GameHelper::showCMP() {
    // From 1 upwards the form is not shown again. The ads bridge is told so here, because no form
    // will follow to report an outcome.
    if (kConsentHandled() >= 1) {
        GameAdsHelperBridge::gameOnNotShowCMP();
        return false;
    }
    isShowCMP = true;
    GameHelperAndroid::showCMP();
    // True means that the form was requested; the player's answer is not known yet.
    return true;
}

bool GameHelper::isRequestIDFA() {
    Log::Info(Concat("diror: GameHelper requestIDFA lvshowrequest=", kTrackingRequestLevel()));
    // The stored level is only logged; the answer is false whatever its value.
    return false;
}

void GameHelper::requestIDFA() { kTrackingRequestLevel.Set(-1); }

int64_t GameHelper::CurrentTimeMilisReal() { return GameHelperAndroid::CurrentTimeMilisReal(); }

int GameHelper::getFreeMem() { return GameHelperAndroid::getFreeMem(); }

float GameHelper::getScreenWidth() { return static_cast<float>(Display::Width()); }

// Stored as 1 or 0, and Vibrate stays still at 0.
void GameHelper::ChangeSettingVibrate(bool value) { kVibrates.Set(value); }

void GameHelper::Vibrate(Type_vibreate type) {
    if (kVibrates() == 0) return;
    // The enum's order is the index: Vib_Max is 0 and gives amplitude 100 for 200 ms, Vib_Min is 7
    // and gives 60 for 35 ms. A value outside the enum falls on the last entry instead of reading
    // past the table. A new enumerator needs its entry at the same position.
    const Vibration& vibration = kVibrations[std::min(static_cast<size_t>(type), kVibrations.size() - 1)];
    try {
        GameHelperAndroid::Vibrate(vibration.amplitude, vibration.milliseconds);
    } catch (const std::exception&) {
        // Not every device has a motor.
    }
}

void GameHelper::switchFlash(bool isOn) { GameHelperAndroid::switchFlash(isOn); }
