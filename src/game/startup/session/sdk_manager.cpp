// SDKManager: the launch, the frame, and the guards round ads.

#include "game/startup/session/sdk_manager.h"

#include <algorithm>
#include <tuple>

#include "base/clock.h"
#include "base/log.h"
#include "base/record.h"
#include "base/text.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "game/ads/config/notify_object.h"
#include "game/services/fir_helper.h"
#include "game/services/trackers/adjust_helper.h"
#include "game/sharing/log/log_event_api.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/device/game_helper_android.h"
#include "game/startup/session/session_settings.h"
#include "game/startup/session/splash_loading_ctr.h"
#include "game/startup/session/startup_ads.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/player_prefs_base.h"
#include "game/startup/util/main_thread_dispatcher.h"
#include "platform/device.h"
#include "platform/java.h"

namespace {

using namespace session_settings;

constexpr StoredInt kInstallVersion{"mem_ver_app_ins", -1};
constexpr StoredInt kLastDay{"mem_day_4new", -1};
constexpr StoredInt kLastMonth{"mem_month_4new", -1};
constexpr StoredInt kLastYear{"mem_year_4new", -1};
constexpr StoredInt kSplashSeconds{"time_splash_scr", 8};
constexpr StoredInt kNotificationVersion{"mem_ver_data_noti"};
constexpr StoredSwitch kUnloadsOnLowMemory{"is_unload_when_lowmem"};

constexpr float kWaitOverlaySeconds = 1.05f;
// An ad's link that has not paused the app by then was not opened.
constexpr float kLinkOpeningSeconds = 2.5f;
// The plugin must have seen the app resume before it may show app-open ads again.
constexpr float kResumeSettleSeconds = 0.35f;

// A clock that was turned back gives no new day until it has passed the stored one.
bool BeginsNewDay() {
    const DateTime today = Clock::Now();
    // Tuples compare from left to right, so the year decides first, then the month, then the day:
    // a stored month 5, day 31 is earlier than month 6, day 1 of the same year. The defaults of -1
    // lie before any real date, which makes the first launch a new day.
    if (std::tuple(kLastYear(), kLastMonth(), kLastDay()) >= std::tuple(today.Year(), today.Month(), today.Day())) {
        return false;
    }
    Log::Info("diror: SdkManager new day");
    kLastDay.Set(today.Day());
    kLastMonth.Set(today.Month());
    kLastYear.Set(today.Year());
    return true;
}

void GreetNewDay() {
    Settings::SetFloat("mem_tcpa_ltv_top", 0);
    Log::Info("diror: Adjust Helper log retention");
    AdjustHelper::LogEvent(AdjustEventName::Retention);
}

void AllowOpenAd(bool allowed) {
    GameHelper::setAllowShowOpenAd(allowed);
    GameHelper::Instance->isAlowShowOpen = allowed;
}

}  // namespace

void SDKManager::AtCreation() {
    Log::SetLowestLevel(isDisableLog ? Log::Level::Exception : Log::Level::Info);
    // A second manager removes itself before it can count the launch again or use up the new-day
    // check. AtStart repeats the test for the same reason.
    if (Instance) return object.Destroy();
    Instance = this;
    CountLaunch();
    // The present value is passed as the fallback, so "UnKnown" stays until a media source has
    // been stored.
    mediaSource = PlayerPrefsBase::Instance().getString("mem_af_media_source", mediaSource);
    mediaCampain = PlayerPrefsBase::Instance().getString("mem_af_media_campain", mediaCampain);
    totalTimePlayGame = kSecondsInLevels();
    GameRes::transLevelOld2New();
    // Must be asked once per launch and kept in the flag: BeginsNewDay stores today's date, so a
    // second call would return false.
    flagNewDay = BeginsNewDay();
    // Still set from the last launch if that one ended in the middle of a level. AtStart then
    // closes the level.
    statusCheckFollowPlay = kLevelIsOpen();
    object.SurviveSceneLoads();
}

void SDKManager::CountLaunch() {
    counSessionGame = kLaunches() + 1;
    kLaunches.Set(counSessionGame);
    // Written on the first launch only, so it keeps the version that was first run through later
    // updates.
    if (counSessionGame == 1) kInstallVersion.Set(SdkUtil::kAppVersion);
    Log::Info(Concat("diror: ver app install=", kInstallVersion()));
}

void SDKManager::AtStart() {
    if (Instance != this) return;
    Log::Info("diror: sdkmanager Start deviceUniqueIdentifier=" + platform::Device::Get().UniqueId());
    PrepareFirstOpenWait();
    BeginStartUp();
    Start(wait4loginLog());
    loadMoreGame();
    downMoreGame();
    if (flagNewDay) GreetNewDay();
    Start(initNotify());
    // The report reads level, mode and difficulty from the settings, so it has to run before
    // onPlayGame overwrites them with a new level.
    if (statusCheckFollowPlay) onEndGame(LevelPassStatus::EndOther, "terminate");
    checkShowCMP();
    if (kQuestions() >= 1) startup_ads::Later(3, startup_ads::PreloadLanguageAd);
}

void SDKManager::BeginStartUp() {
    // Returns at once, because the ban on app-open ads at the end of this method would undo the
    // permission that onSplashFinishLoding has just given.
    if (flagShowSplashLoading == 0) return onSplashFinishLoding(false);
    if (flagShowSplashLoading == 1) {
        splashLoadingCtr = Instantiate("Popup/PopupSplashLoading", {.parent = CanvasLoading}).Get<SplashLoadingCtr>();
        splashLoadingCtr->showLoading(static_cast<float>(kSplashSeconds()));
    } else {
        Log::Info(
            "diror: sdkmanager let call when finish loading onSplashFinishLoading "
            "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        // AwaitFirstOpenAd goes on counting but tests for no ad until the flag is set again, for
        // example by onSplashFinishLoding(true).
        isAllowShowFirstOpen = false;
    }
    GameHelper::setAllowShowOpenAd(false);
}

void SDKManager::updateTimeSplash(int seconds) {
    // The reference is empty before the splash exists and after onSplashFinishLoding, so a late
    // call does nothing.
    if (splashLoadingCtr) splashLoadingCtr->updateTimeSplash(seconds);
}

Routine SDKManager::wait4loginLog() {
    co_await Seconds(0.05f);
    // The waits add up: the login is logged after about 2.05 seconds and the stored log is pushed
    // after about 7.05.
    co_await Seconds(2);
    LogEventApi::Instance().logLogin();
    co_await Seconds(5);
    LogEventApi::Instance().pushMemLog();
}

// Hands the packaged reminders to the device, once for each version of the list.
Routine SDKManager::initNotify() {
    co_await Seconds(10);
    GameHelperAndroid::setupEnviromentNotify(platform::CurrentActivity().ClassName(), "app_icon");
    const auto list = TryFromJson<NotifyObject>(Resources::Text("LocalNotify/Android/dataNotify").value_or(""));
    // An equal version is skipped too, so a changed list reaches the device only with a higher
    // number. A list that cannot be parsed ends the routine without storing anything.
    if (!list || list->ver <= kNotificationVersion()) co_return;
    // Stored before the check for entries: a newer but empty list counts as handled and schedules
    // nothing.
    kNotificationVersion.Set(list->ver);
    if (!list->data.empty()) GameHelperAndroid::setupLocalNotifyNotify(list->data2String());
}

void SDKManager::EachFrame() {
    // Counts real seconds, even in slow motion, but leaves out the frames in which time stands
    // still, such as those behind an ad that stopped it.
    if (statusCheckFollowPlay && Time::Scale() >= kSlowestTimeScale) duarationPlayLv += Time::UnscaledDelta();
    AwaitFirstOpenAd();
    CountFirstAdOverlay();
    RepairTimeScale();
    CountWaitOverlay();
}

void SDKManager::AtLowMemory() {
    FIRhelper::logEvent("app_low_mem");
    if (kUnloadsOnLowMemory()) Resources::UnloadUnused();
}

void SDKManager::onChangePlacement(std::string pl) {
    Log::Info("diror: sdkmanager onChangePlacement=" + pl);
    currPlacement = std::move(pl);
}

bool SDKManager::isDeviceTest() {
    const std::vector<std::string> testDevices = platform::DeviceSettings::Get().List("testDeviceIds");
    return std::ranges::count(testDevices, platform::Device::Get().UniqueId()) > 0;
}

void SDKManager::checkShowCMP() {
    Log::Info("diror: sdkmanager ShowCMP");
    GameHelper::showCMP();
}

void SDKManager::ShowCMPiOS() { GameHelper::showCMP(); }

void SDKManager::Screenshot(TakeScreenShootCallback callback) { Start(CaptureScreen(std::move(callback))); }

Routine SDKManager::CaptureScreen(TakeScreenShootCallback callback) {
    // The screen can be read only once the frame has been drawn completely.
    co_await EndOfFrame();
    Call(callback, Texture::Create(Drawing::ReadScreen()));
}

void SDKManager::onClickAd() {
    // A call from another thread is posted again and returns, so the flags below are changed on
    // the main thread only.
    if (!MainThreadDispatcher::IsMainThread()) return startup_ads::Later(0, Bind(this, &SDKManager::onClickAd));
    // isClickAd lasts until the app resumes, statusClickAd only until it pauses. If no pause comes
    // in time, AwaitAdLink clears both.
    isClickAd = statusClickAd = true;
    AllowOpenAd(false);
    Start(AwaitAdLink());
}

Routine SDKManager::AwaitAdLink() {
    co_await Seconds(kLinkOpeningSeconds);
    // The app has paused since the click, so the link was opened. AtPause gives the permission
    // back on resume.
    if (!statusClickAd) co_return;
    isClickAd = statusClickAd = false;
    AllowOpenAd(true);
    Log::Info("diror: sdkmanager ad click but not openLink");
}

void SDKManager::AtPause(bool paused) {
    Log::Info(Format("diror: sdkmanager OnApplicationPause={0}", paused));
    closeWaitShowFull();
    if (!isClickAd) return;
    if (!paused) {
        isClickAd = statusClickAd = false;
        Log::Info("diror: sdkmanager OnApplicationPause after openlink when click ad");
        After(kResumeSettleSeconds, [] {
            AllowOpenAd(true);
            // Clearing this flag makes AwaitAdLink end without allowing ads while the player is
            // away. isClickAd stays set, so that the branch for resuming still knows about the
            // click.
            Log::Info("diror: sdkmanager set allow openad after open link");
        });
    } else if (std::exchange(statusClickAd, false)) {
        Log::Info(
            "diror: sdkmanager OnApplicationPause clear flag check click ad wait resume app will allow show openad");
    }
}

void SDKManager::showWait4ShowFull() {
    tShowWaitShowfull = kWaitOverlaySeconds;
    startup_ads::SetWaitOverlayShown(true);
}

void SDKManager::closeWaitShowFull() {
    // CountWaitOverlay calls this in every idle frame. The exchange lets only the first call after
    // a countdown touch the overlay; the others find 0 and do nothing.
    if (std::exchange(tShowWaitShowfull, 0) > 0) startup_ads::SetWaitOverlayShown(false);
}

void SDKManager::CountWaitOverlay() {
    // With time stopped this is 0, so a running countdown holds and the overlay stays up until
    // time moves again.
    const float passed = Time::Delta() * Time::Scale();
    if (tShowWaitShowfull > passed) {
        tShowWaitShowfull -= passed;
    } else {
        closeWaitShowFull();
    }
}

void SDKManager::showWaitCommon() {
    // The child is found by its position, so reordering the children of PopupShowFirstAds would
    // hide the wrong one.
    PopupShowFirstAds->Child(1).SetActive(false);
    PopupShowFirstAds->SetActive(true);
}
