// SDKManager: the end of start-up, the first-open ad and the first-run questions.

#include "base/log.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/services/fir_helper.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/session/session_settings.h"
#include "game/startup/session/startup_ads.h"

namespace {

using namespace session_settings;

constexpr StoredInt kOpenAdsFromLaunch{"cf_open_ad_showat", -1};
constexpr StoredInt kAdOnFirstLaunch{"cf_show_first_open", 1};
constexpr StoredInt kLastLaunchWithSecondForm{"cf_ss_show2_first", 1000};

constexpr StoredInt kQuestionsAsked{"mem_show_langage"};
// These numbers are stored on the device and compared by size, so their order and values must
// stay: 0, 1 and 2.
enum Asked { Nothing, Language, Everything };

// What the first-open ad is; any other value counts as Interstitial.
enum ShowType { AppOpen = 0, Interstitial = 1, AppOpenThenInterstitial = 2, InterstitialThenAny = 3, AppOpenToo = 4 };

// A waiting time beyond any usual waitSeconds. Assigning it to tcheckFirstShow makes
// AwaitFirstOpenAd return early from then on.
constexpr float kWaitIsOver = 10000;
constexpr float kSecondsBetweenTests = 0.5f;
constexpr float kInterstitialFallbackSeconds = 12;
constexpr float kOverlaySeconds = 1;
constexpr int kFramesBeforeRepair = 200;
// Added to a device type, it forbids the ad's second form.
constexpr int kFirstFormOnly = 20;

}  // namespace

bool SDKManager::isShowSplash() {
    // The setting 1 forces the splash. Otherwise it needs ads that are not removed and a
    // first-open level of 0 or less.
    return kOpenAdsFromLaunch() == 1 || !(startup_ads::AreAdsRemoved() || startup_ads::FirstOpenLevel() > 0);
}

void SDKManager::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
    Log::Info("diror: sdkmanager onSplashFinishLoding");
    FIRhelper::logEvent("finish_loading");
    splashLoadingCtr = nullptr;
    // False leaves the flag as it was; it does not forbid the ad.
    if (isSetAllowShowFirstOpen) isAllowShowFirstOpen = true;
    // Lifts the ban set by BeginStartUp before checShowFirst asks for an ad.
    GameHelper::setAllowShowOpenAd(true);
    checShowFirst();
    AskFirstRunQuestions();
}

void SDKManager::AskFirstRunQuestions() {
    const int wanted = kQuestions();
    if (wanted < 1) {
        // Questions that are configured later are not asked either.
        kQuestionsAsked.Set(Everything);
        return onCloseLangAge(0);
    }
    // The wanted questions are bits. With both set, the first pass asks for the language and
    // stores Language; if the app ends there, the next launch fails this test and goes on to the
    // age.
    if (wanted & kLanguageQuestion && kQuestionsAsked() == Nothing) {
        onChangePlacement("choose_lang");
        MakeStartUpPopup("Popup/UIChooseLanguage");
        // Stored when the popup opens, not when it is answered, so a player who leaves at this
        // point is not asked for the language again.
        kQuestionsAsked.Set(Language);
    } else if (wanted & kAgeQuestion && kQuestionsAsked() <= Language) {
        AskForAge();
    } else {
        return onCloseLangAge(0);
    }
    startup_ads::PreloadAgeInterstitial();
}

void SDKManager::AskForAge() {
    onChangePlacement("choose_age");
    MakeStartUpPopup("Popup/UIChooseAge");
    kQuestionsAsked.Set(Everything);
}

void SDKManager::onCloseLangAge(int /*flag*/) { CBFinishShowLanAge.Raise(0); }

void SDKManager::checShowFirst() {
    Log::Info(Concat("diror: SdkManager checShowFirst onfn loading isfirst=", kAdOnFirstLaunch(),
                     ", counSessionGame=", counSessionGame));
    // From the second launch on the ad is always tried; on the first launch the setting decides.
    if (counSessionGame > 1 || kAdOnFirstLaunch() == 1) doShowFirst(false, false);
    const auto rules = startup_ads::GetFirstOpenRules();
    // Comes after the first try: unless the rules let the wait outlast it, AwaitFirstOpenAd makes
    // no further tests.
    if (rules && !rules->outlastsFirstTry) isAllowShowFirstOpen = false;
}

bool SDKManager::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    Log::Info(Format("diror: doShowFirst isSetAllowShowFirst={0}, isAllow={1}, isAdsShowFirsted={2}",
                     isSetAllowShowFirst, isAllow, isAdsShowFirsted));
    if (startup_ads::AreAdsRemoved()) {
        isAllowShowFirstOpen = false;
        return false;
    }
    if (!isAdsShowFirsted) return false;
    const auto rules = startup_ads::GetFirstOpenRules();
    if (!rules || startup_ads::HasShownInterstitial()) {
        // The overlay may be up with time at 0, so giving up here must also release the game.
        UncoverScreen();
        return false;
    }
    if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;

    const int type = rules->deviceType;
    // A type of 21 asks for 21 - 20 = 1 and rules out the second form. A type of 1 asks for 1 too,
    // but allows the second form up to the launch number in kLastLaunchWithSecondForm.
    const bool firstFormOnly = type >= kFirstFormOnly;
    const bool allowSecondForm = !firstFormOnly && kLastLaunchWithSecondForm() >= counSessionGame;
    if (type < 0 ||
        !GameHelper::Instance->showAppOpenAdFirst(firstFormOnly ? type - kFirstFormOnly : type, allowSecondForm)) {
        Log::Info(Format("diror: doShowFirst not show newlogic={0}", type));
        flagTimeScale = 0;
        UncoverScreen();
        return false;
    }
    Log::Info(Format("diror: doShowFirst show newlogic={0}", type));
    tcheckFirstShow = kWaitIsOver;
    // Arms RepairTimeScale for as long as the ad holds time at 0. ResumeAfterFirstAd sets it back.
    flagTimeScale = 1;
    Time::SetScale(0);
    Call(CBPauseGame, true);
    return true;
}

void SDKManager::onFirstAdShow() {
    tcheckFirstShow = kWaitIsOver;
    // From now on doShowFirst returns false without trying another ad.
    isAdsShowFirsted = false;
}

void SDKManager::ResumeAfterFirstAd() {
    flagTimeScale = 0;
    UncoverScreen();
    Call(CBPauseGame, false);
}

void SDKManager::PrepareFirstOpenWait() {
    if (startup_ads::AreAdsRemoved()) {
        Log::Info("diror: sdkmanager removeads not show first");
        tcheckFirstShow = kWaitIsOver;
    } else if (const int level = startup_ads::FirstOpenLevel(); level == 0 || level == 1) {
        Log::Info(Format("diror: ads open sdkmanager isshowopen={0}", level));
        // At levels 0 and 1 the wait counts as over before the first frame; other levels leave the
        // counter at 0, so the wait runs.
        tcheckFirstShow = kWaitIsOver;
    }
}

void SDKManager::AwaitFirstOpenAd() {
    const auto rules = startup_ads::GetFirstOpenRules();
    if (!rules || tcheckFirstShow >= rules->waitSeconds) return;
    // Scaled time would not advance while the game is stopped, and the wait would never end, so
    // real time takes its place.
    tcheckFirstShow += Time::Scale() <= kSlowestTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (startup_ads::HasShownInterstitial()) {
        tcheckFirstShow = kWaitIsOver;
        return;
    }
    const bool waitIsOver = tcheckFirstShow >= rules->waitSeconds;
    // Tests run about every half second, plus once when the wait ends. As tpreCheck starts at -1,
    // the first frame already passes.
    if (!waitIsOver && tcheckFirstShow - tpreCheck < kSecondsBetweenTests) return;
    tpreCheck = tcheckFirstShow;
    if (isAllowShowFirstOpen) TestFirstOpenAd(rules->showType, waitIsOver);
}

void SDKManager::TestFirstOpenAd(int type, bool waitIsOver) {
    if (type != AppOpen && type != AppOpenToo && type != AppOpenThenInterstitial) {
        if (startup_ads::IsSplashInterstitialReady()) return CoverScreenForFirstAd();
        if (type == InterstitialThenAny && waitIsOver) ShowFirstOpenAdNow("Update4");
        return;
    }
    if (GameHelper::isOpenAdLoaded()) return ShowFirstOpenAdNow("Update1");
    if (type != AppOpenThenInterstitial) return;
    if (waitIsOver) return ShowFirstOpenAdNow("Update2");
    // Before 12 seconds only an app-open ad will do. With a wait of 12 seconds or less this line
    // never matters, because the end of the wait is handled first.
    if (tcheckFirstShow >= kInterstitialFallbackSeconds && startup_ads::IsSplashInterstitialReady()) {
        ShowFirstOpenAdNow("Update3");
    }
}

void SDKManager::ShowFirstOpenAdNow(std::string_view step) {
    // Set before the attempt, so that a failed one is not repeated by the next frames.
    tcheckFirstShow = kWaitIsOver;
    stateShowFirstAds = false;
    Log::Info(Concat("diror: SdkManager doShowFirst ", step));
    doShowFirst(false, false);
}

void SDKManager::CoverScreenForFirstAd() {
    tcheckFirstShow = kWaitIsOver;
    stateShowFirstAds = true;
    timeCount4ShowFirstAds = 0;
    PopupShowFirstAds->SetActive(true);
    Time::SetScale(0);
    Log::Info("diror: sdkmanager wait show first ok");
}

void SDKManager::CountFirstAdOverlay() {
    if (!stateShowFirstAds) return;
    // CoverScreenForFirstAd has stopped time, so only unscaled time can bring this count to its
    // end.
    timeCount4ShowFirstAds += Time::UnscaledDelta();
    if (timeCount4ShowFirstAds < kOverlaySeconds) return;
    // In these two cases doShowFirst gives up without a look at the overlay.
    const bool isNoLongerDue = startup_ads::AreAdsRemoved() || !isAdsShowFirsted;
    ShowFirstOpenAdNow("Update5");
    // Those early exits leave the overlay up and time at 0. Otherwise doShowFirst has either
    // uncovered the screen itself or started an ad, during which time must stay stopped.
    if (isNoLongerDue) UncoverScreen();
}

void SDKManager::UncoverScreen() {
    PopupShowFirstAds->SetActive(false);
    Time::SetScale(1);
}

// For an ad that never reports its end: a touch wakes the game.
void SDKManager::RepairTimeScale() {
    if (flagTimeScale <= 0 || Time::Scale() != 0) return;
    // The flag starts at 1 and grows only in frames with time at 0, so it takes 200 such frames,
    // about 3.3 seconds at 60 frames a second, before a held pointer resumes the game.
    if (++flagTimeScale <= kFramesBeforeRepair || !Input::PointerHeld()) return;
    SdkUtil::logd("ads SDKManager flagTimeScale resumegame");
    flagTimeScale = 0;
    UncoverScreen();
}
