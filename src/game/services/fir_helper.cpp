// Bringing the backend up, and fetching the remote values once in each launch.

#include "game/services/fir_helper.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_helper.h"
#include "game/startup/device/game_helper.h"
#include "platform/backend.h"

namespace {

using platform::Backend;

constexpr float kRegionCheckDelay = 30;
constexpr std::string_view kRegionWithoutAds = "cn";

// Text decides for all three types: a fetched "0" is a value and wins over the default, while an
// empty text does not.
bool HasFetchedValue(std::string_view key) {
    return FIRhelper::isFetchConfig == 1 && !Backend::Get().RemoteText(key).empty();
}

}  // namespace

void FIRhelper::AtCreation() {
    if (Instance) return;
    Instance = this;
    gcm_id = Settings::GetText("get_gcm_id");
    LoadReportingSettings();
    // Goes straight to the engine's analytics, which need no dependency check; the backend gets
    // its own "login" in InitializeFirebase.
    platform::EngineAnalytics::Get().CustomEvent("Login", {{"Login", int64_t{1}}});
    checkOvertimePromoClick();
    listWaitLog.clear();
}

// Runs at creation, so these values are in place before AtStart brings up the backend.
void FIRhelper::LoadReportingSettings() {
    isLogAdmobRevenueAppsFlyer = Settings::GetInt("is_log_admob_va2af", 1);
    isLogAdmobRevenueAppsFlyerinMe = Settings::GetInt("is_log_admob_va2af_me", 1);
    flagLog4CheckErr = Settings::GetInt("flag_log_4check_err");
    AdmobRevenewDivide = Settings::GetInt("ad_va_divide", 1'000'000'000);
    ValueDailyAdRevenew = ThresholdDollars(Settings::GetInt("cf_threshold_troas", 40));
    parThresholdTroas(Settings::GetText("cf_threshold_troasgr", "1000,40,10"));
    parThresholdTop(Settings::GetText("cf_threshold_top", "950,1320,1840,2700,4680"));
}

void FIRhelper::AtStart() {
    if (Instance != this) return;
    checkcounty();
    checkUpdate();
    // Both are reset before the check begins, because its answer may set statusInitFir to 1 and a
    // later reset would undo that.
    statusInitFir = 0;
    isFetchConfig = 0;
    perPostAdVa = Settings::GetInt("mem_va_of_ad_postfir", 100);

    Backend::Get().CheckDependencies(Bind(this, [this](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) return InitializeFirebase();
        // statusInitFir stays 0 here, so SendOrQueue goes on queueing events.
        Log::Error(Concat("diror: fir Could not resolve all Firebase dependencies: ", NameOf(status)));
    }));
    requestPermissionNoti();
}

void FIRhelper::AtDestruction() {
    // Messaging is started only in InitializeFirebase, which also sets this status.
    if (statusInitFir == 1) StopMessaging();
}

void FIRhelper::InitializeFirebase() {
    Log::Info("diror: fir InitializeFirebase");
    // Set first, so that an event logged during the steps below goes out directly and is not
    // queued. The waiting events follow at the end, after "login".
    statusInitFir = 1;
    StartMessaging();
    // An age of 0 accepts no values cached by an earlier fetch.
    Backend::Get().Fetch(/*cacheAgeSeconds=*/0, Bind(this, &FIRhelper::fetchRemote));
    Backend::Get().LogEvent("login");
    FlushWaitingEvents();
}

void FIRhelper::fetchRemote() {
    const platform::FetchStatus status = Backend::Get().LastFetchStatus();
    if (status == platform::FetchStatus::Pending) return Log::Info("diror: fir FetchAsync Retrieval hasn't finished");
    // Only a successful fetch goes on to Activate. After any other result RunParsePass does not
    // run and CBGetconfig is not raised.
    if (status != platform::FetchStatus::Success) {
        return Log::Info(Format("diror: fir FetchAsync was unsuccessful {0}:{1}", "LastFetchStatus", NameOf(status)));
    }
    Backend::Get().Activate(Bind(this, &FIRhelper::RunParsePass));
}

void FIRhelper::RunParsePass() {
    Log::Info("diror: fir Remote data loaded and ready for use");
    // Listeners hear of the values only when parserConfig returns true, and after it has finished.
    if (parserConfig()) CBGetconfig.Raise();
    Log::Info(Concat("diror: fir fetchRemote 2=", NameOf(Backend::Get().LastFetchStatus())));
}

std::string FIRhelper::FirConfigGet(std::string_view key, std::string_view vdef) {
    return HasFetchedValue(key) ? Backend::Get().RemoteText(key) : std::string(vdef);
}

int64_t FIRhelper::FirConfigGet(std::string_view key, int64_t vdef) {
    return HasFetchedValue(key) ? Backend::Get().RemoteInteger(key) : vdef;
}

double FIRhelper::FirConfigGet(std::string_view key, double vdef) {
    return HasFetchedValue(key) ? Backend::Get().RemoteDouble(key) : vdef;
}

void FIRhelper::checkcounty() {
    After(kRegionCheckDelay, [] {
        // The country is read when the timer fires, not when it is set, so a code that arrives
        // within those 30 seconds still counts.
        const bool hasNoAds = GameHelper::Instance && GameHelper::Instance->countryCode == kRegionWithoutAds;
        if (hasNoAds && AdsHelper::Instance) AdsHelper::Instance->RefuseAllAds();
    });
}
