/*
 * Turns text messages from the device into ad, analytics and consent calls. The constructor
 * registers a listener for each method name; the handler then splits the text and calls the
 * start-up, ads or analytics singletons, testing their Instance pointers first. Messages marked as
 * queued pass through AdsProcessCB, the others run within the message call. A return to the app
 * can bring up an app-open ad, which pauses the game, and can start a delayed check on an ad whose
 * close has not been reported.
 */
#include "game/ads/game_ads_helper_bridge.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/services/analytics/apps_flyer_helper_script.h"
#include "game/services/fir_helper.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/device/game_helper_android.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/settings/game_res.h"

namespace {

constexpr auto kFormat = "openAd";
constexpr auto kMediation = "admob";
constexpr int kAppOpenRevenueKind = 10;
constexpr double kUnitsToADollar = 1e9;
constexpr float kCloseWatchSeconds = 2;

// Values of OpenAdShowtype.
constexpr int kSplashAdFirst = 0;
constexpr int kSplashAdOnEveryReturn = 2;
constexpr int kDeviceAdAsLastResort = 3;

// The placement of every app-open report: the start-up manager's, without which nothing is reported.
const std::string* CurrentPlacement() { return SDKManager::Instance ? &SDKManager::Instance->currPlacement : nullptr; }

void SetGamePaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    if (!SDKManager::Instance) return;
    SDKManager::Instance->flagTimeScale = paused ? 1 : 0;
    Call(SDKManager::Instance->CBPauseGame, paused);
}

// Handed to showFull as its callback. The end of a second ad comes under the states ending in 2,
// so both sets restart the clock; states such as AD_SHOW leave it alone.
void ResumeWhenAdEnds(AD_State state) {
    if (state == AD_SHOW_FAIL || state == AD_CLOSE || state == AD_SHOW_FAIL2 || state == AD_CLOSE2)
        SetGamePaused(false);
}

// The game clears the flag to skip one return, such as that from an ad's link.
bool MayShowOnThisReturn() {
    // The exchange puts the flag back to true and comes before the other tests, so a skip is used
    // up by this return even when another ad is showing or open ads are off.
    const bool allowed = !GameHelper::Instance || std::exchange(GameHelper::Instance->isAlowShowOpen, true);
    return allowed && AdsHelper::Instance && AdsHelper::Instance->count4AdShowing <= 0 &&
           AdsHelper::isShowOpenAds(false) > 0;
}

void _showOpenAds(const std::string&) {
    if (!MayShowOnThisReturn()) return;
    AdsHelper& ads = *AdsHelper::Instance;
    const int type = ads.currConfig->OpenAdShowtype;
    const bool splashFirst = type == kSplashAdFirst || type == kSplashAdOnEveryReturn;
    const FullOptions unpaced{.ischecknumover = false, .isCheckDeltaTime = false, .isAllowShow2 = false};

    // The chain stops at the first source that shows. Types 0 and 2 try the open ad and then the
    // full-screen one; other types, 3 among them, try them the other way round. Either way
    // showOpenAds is asked at most once.
    const bool shown = (splashFirst && ads.showOpenAds()) ||
                       ads.showFull(AdsBase::PLFullResume, GameRes::LevelCommon(), ResumeWhenAdEnds, unpaced) ||
                       (!splashFirst && ads.showOpenAds());
    if (shown) {
        SetGamePaused(true);
    } else if (type == kDeviceAdAsLastResort) {
        GameHelperAndroid::showAppOpenAd(false);
    }
}

void showOpenAdsRe(const std::string& text) {
    // With a helper, this goes ahead for type 2 alone. Without one the call still goes through,
    // shows nothing, and puts the skip flag back to true.
    if (!AdsHelper::Instance || AdsHelper::Instance->currConfig->OpenAdShowtype == kSplashAdOnEveryReturn)
        _showOpenAds(text);
}

void onShowOpenNative(const std::string& event) {
    if (event == "onFirstAdOpen" && SDKManager::Instance) SDKManager::Instance->onFirstAdShow();
}

// ad-unit id
void onLoadOpenAd(const std::string& text) {
    if (const std::string* placement = CurrentPlacement()) {
        AdsHelper::onAdLoad(*placement, kFormat, Split(text, ';').front(), kMediation);
    }
}

// ad-unit id; network; 1 for success
void onLoadResultOpenAd(const std::string& text) {
    const std::vector<std::string> fields = Split(text, ';');
    const std::string* placement = CurrentPlacement();
    // A message with fewer than three fields is dropped whole, since fields[2] is read below.
    // "unit;network;0" is reported as a failed load.
    if (fields.size() < 3 || !placement) return;
    AdsHelper::onAdLoadResult(*placement, kFormat, fields[0], kMediation, fields[1], fields[2] == "1");
}

// ad-unit id; network
void onClickedOpenNative(const std::string& text) {
    const std::vector<std::string> fields = Split(text, ';');
    if (const std::string* placement = CurrentPlacement()) {
        AdsHelper::onAdClick(*placement, kFormat, kMediation, fields.size() > 1 ? fields[1] : "");
    }
}

// ad-unit id; network; precision; currency; value
void onOpenAdPaidEvent(const std::string& text) {
    const std::vector<std::string> fields = Split(text, ';');
    const std::string* placement = CurrentPlacement();
    if (fields.size() < 5 || !placement) return;
    // Text that is no number counts as 0, so the event is still reported. The paid-event log gets
    // the raw units; onAdImpresstion gets them divided, 5,000,000 becoming 0.005.
    const int64_t value = TryParseLong(fields[4]).value_or(0);
    FIRhelper::logEventAdsPaidAdmob(kAppOpenRevenueKind, fields[0], TryParseInt(fields[2]).value_or(0), fields[3],
                                    value);
    for (const char* event : {"show_ads_full_open", "show_ads_full_resume", "show_ads_full_imp_0_oad"}) {
        FIRhelper::logEvent(event);
    }
    AdsHelper::onAdImpresstion(*placement, fields[0], kFormat, kMediation, fields[1],
                               static_cast<float>(value / kUnitsToADollar));
}

void requestIDFACallBack(const std::string& status) {
    Log::Info("diror: GameAdsHelperBridge requestIDFACallBack=" + status);
    // An empty status leaves the stored choice as it was. Otherwise a 3 anywhere in the text
    // counts as granted and stores 1, and other text stores -1.
    if (!status.empty()) {
        const bool granted = Contains(status, "3");
        Settings::SetInt("user_allow_track_ads", granted ? 1 : -1);
        if (granted && GameHelper::Instance) GameHelper::Instance->getAdsIdentify();
    }
    // Both calls follow a refusal or an empty status as well, and come after the choice is stored,
    // so it is already in the settings when they run.
    if (AdsHelper::Instance) AdsHelper::Instance->initAds();
    if (AppsFlyerHelperScript::Instance) AppsFlyerHelperScript::Instance->checkStartAF();
}

struct Handler {
    const char* method;
    void (*handle)(const std::string& text);
    bool queued = false;
};

// The constructor registers one listener for each row. gameIsBecomeActive is registered apart,
// because it needs the object and these are plain function pointers.
constexpr Handler kHandlers[] = {
    {"onLoadOpenAd", onLoadOpenAd},
    {"onLoadResultOpenAd", onLoadResultOpenAd},
    {"onClickedOpenNative", onClickedOpenNative},
    {"showOpenAd", _showOpenAds, true},
    {"showOpenAdsRe", showOpenAdsRe, true},
    {"onShowOpenNative", onShowOpenNative, true},
    {"onOpenAdPaidEvent", onOpenAdPaidEvent, true},
    {"onAdImpressionOpenNative", [](const std::string&) {}},
    {"requestIDFACallBack", requestIDFACallBack},
    {"sendFlagCheckMaxAdsErr", [](const std::string&) { GameHelperAndroid::sendFlagCheckMaxAdsErr(); }},
    {"gameIsResignActive", [](const std::string&) { Log::Info("GameAdsHelperBridge gameIsResignActive"); }},
};

}  // namespace

GameAdsHelperBridge::GameAdsHelperBridge() {
    for (const Handler& handler : kHandlers) {
        Listen(handler.method, [handler](const Message& message) {
            if (!handler.queued) return handler.handle(message.text);
            // The text is copied into the queued call, because the message is a reference that
            // need not outlive the listener.
            AdsProcessCB::Instance().Enqueue([handler, text = message.text] { handler.handle(text); });
        });
    }
    Listen("gameIsBecomeActive", [this](const Message&) { gameIsBecomeActive(); });

    for (const std::string method : {"AndroidCBOnShowCMP", "iOSCBOnShowCMP"}) {
        Listen(method, [method](const Message& message) {
            Log::Info("diror: GameAdsHelperBridge " + method);
            onshowCmp();
            CBRequestGDPR.Raise(kConsentFormHandled, message.text);
        });
    }
    for (const std::string method : {"AndroidCBCMP", "iOSCBCMP"}) {
        Listen(method, [method](const Message& message) {
            Log::Info("diror: GameAdsHelperBridge " + method + "=" + message.text);
            CBRequestGDPR.Raise(kConsentResult, message.text);
        });
    }
}

void GameAdsHelperBridge::AtCreation() {
    // The first object keeps the place and takes the name the device addresses; a later one leaves
    // Instance alone and is not renamed.
    if (Instance) return;
    Instance = this;
    object.name = "GameAdsHelperBridge";
}

void GameAdsHelperBridge::gameOnNotShowCMP() {
    Log::Info("GameAdsHelperBridge gameOnNotShowCMP");
    // Listeners get the same news as for a form that was handled, with "0" as its text, but
    // mem_show_CMP is not set on this path.
    CBRequestGDPR.Raise(kConsentFormHandled, "0");
}
void GameAdsHelperBridge::onshowCmp() { Settings::SetInt("mem_show_CMP", 1); }

void GameAdsHelperBridge::waitCheckAdsCloseErr() {
    Log::Info("diror: ads GameAdsHelperBridge waitCheckAdsCloseErr");
    if (AdsHelper::Instance) AdsHelper::Instance->waitStatusAdsCloseErr();
}

// An ad that was up when the app left should report its close soon after the return.
void GameAdsHelperBridge::gameIsBecomeActive() {
    const Ref<AdsHelper> ads = AdsHelper::Instance;
    if (!ads) return Log::Info("diror: ads GameAdsHelperBridge gameIsBecomeActive AdsHelper null");
    Log::Info(Concat("diror: ads GameAdsHelperBridge gameIsBecomeActive=", ads->statuschekAdsFullCloseErr));
    // Either watch starts the check. With both in the background it is scheduled twice, but the
    // first run of waitStatusAdsCloseErr sets both to idle and the second finds nothing to do. The
    // same holds if the close has arrived in the meantime.
    for (int watch : {ads->statuschekAdsFullCloseErr, ads->statuschekAdsGiftErr}) {
        if (watch == AdsHelper::kWatchInBackground) After(kCloseWatchSeconds, waitCheckAdsCloseErr);
    }
}
