/*
 * Brings up the attribution client and turns what it reports about the player's origin into stored
 * settings, analytics events and a signal to the ads. AtStart hands the client its callbacks, and
 * a second later checkStartAF starts it. When conversion data arrive, onConversionDataSuccess
 * writes source and campaign to SDKManager and the settings, compares them with what the settings
 * held before, reports what is new and ends in FinishAttribution. AtCreation fills the table of
 * short codes by assignment, so mapNewMediaSource has to come after it.
 */
#include "game/services/analytics/apps_flyer_helper_script.h"

#include "base/json.h"
#include "base/log.h"
#include "game/ads/ads_helper.h"
#include "game/services/fir_helper.h"
#include "game/sharing/log/log_event_api.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/settings/player_prefs_base.h"
#include "platform/device.h"

namespace {

constexpr float kStartDelay = 1;
constexpr int kShortestReportedName = 4;
constexpr int kLongestReportedName = 25;

// The media source or the campaign: SDKManager holds it for this launch, and the settings for the next.
struct Origin {
    std::string SDKManager::*field;
    std::string_view key;

    // Needs SDKManager::Instance to be set, as does Set; checkSameSource tests that before it
    // calls this.
    const std::string& Current() const { return (*SDKManager::Instance).*field; }
    std::string Stored() const { return PlayerPrefsBase::Instance().getString(key, "UnKnown"); }
    void Set(const std::string& name) const {
        (*SDKManager::Instance).*field = name;
        PlayerPrefsBase::Instance().setString(key, name);
    }
    // A name of fewer than four characters never counts as new, even though Set has stored it:
    // after "abcd", "abc" gives false and "wxyz" gives true.
    bool IsNewSince(const std::string& previous) const {
        return Current() != previous && CharacterCount(Current()) >= kShortestReportedName;
    }
};

constexpr Origin kSource{&SDKManager::mediaSource, "mem_af_media_source"};
constexpr Origin kCampaign{&SDKManager::mediaCampain, "mem_af_media_campain"};

void ReportSource(const std::string& source) {
    // At most 35 characters: 10 of the prefix and 25 of the source. "apple search ads" is sent as
    // af_source_apple_search_ads.
    FIRhelper::logEvent("af_source_" + Substring(ReplaceAll(source, " ", "_"), 0, kLongestReportedName));
    Log::Info("diror: AF Rcv new mediaSource=" + source);
}

void ReportCampaign(const std::string& campaign) {
    FIRhelper::logEvent("af_cam_" + Substring(campaign, 0, kLongestReportedName));
    Log::Info("diror: AF Rcv new meiaCampain=" + campaign);
}

std::function<void(const std::string&)> LogAs(std::string_view call) {
    // Captures the view, not a copy of its text, and the client keeps the function, so `call` must
    // outlive it, as a literal does.
    return [call](const std::string& text) { Log::Info(Concat(call, " called with ", text)); };
}

}  // namespace

void AppsFlyerHelperScript::AtCreation() {
    if (Instance) return;
    Instance = this;
    dicMediaSource = {
        {"gg", "googleadwords_int"}, {"min", "mintegral_int"},        {"apl", "applovin_int"},
        {"fb", "Facebook Ads"},      {"uni", "uniclip_int"},          {"cpr", "af_cross_promotion"},
        {"ir", "ironsource_int"},    {"tik1", "bytedanceglobal_int"}, {"ret", "restricted"},
        {"asa", "Apple Search Ads"}, {"mvis", "mobvista_int"},        {"tik2", "tiktokglobal_int"},
        {"tap", "tapjoy_int"},
    };
}

void AppsFlyerHelperScript::AtStart() {
    if (Instance != this) return;
    platform::ConversionListener listener;
    // Without this setting the listener stays empty, and onConversionDataSuccess is not registered
    // with the client.
    if (getConversionData) {
        listener = {.conversionSucceeded = Bind(this, &AppsFlyerHelperScript::onConversionDataSuccess),
                    .conversionFailed = LogAs("didReceiveConversionDataWithError"),
                    .appOpenAttributed = LogAs("onAppOpenAttribution"),
                    .appOpenFailed = LogAs("onAppOpenAttributionFailure")};
    }
    auto& client = platform::Attribution::Get();
    client.SetHost(platform::DeviceSetting("attribution.host"));
    client.Initialize(devKey, appID, std::move(listener));
    client.SetDebug(isDebug);
    // Both flags are reset before the timer is set: checkStartAF would only log if isStartAf were
    // still true.
    isGetData = false;
    isStartAf = false;
    After(kStartDelay, [this] { checkStartAF(); });
}

void AppsFlyerHelperScript::checkStartAF() {
    // Other code may call this before the timer does; whichever comes first starts the client.
    if (isStartAf) return Log::Info("diror: AF checkStartAF is started");
    Log::Info("diror: AF checkStartAF start");
    isStartAf = true;
    platform::Attribution::Get().Start();
}

bool AppsFlyerHelperScript::checkSameSource(std::string_view sortSource) const {
    const std::string* name = FindIn(dicMediaSource, sortSource);
    // Both sides are lowered because the table holds names such as "Facebook Ads", while
    // onConversionDataSuccess stores them in lower case. Only the end must match: "fb" accepts
    // "facebook ads" and also "my facebook ads".
    return name && SDKManager::Instance && ToLower(kSource.Current()).ends_with(ToLower(*name));
}

void AppsFlyerHelperScript::mapNewMediaSource(std::string_view data) {
    for (const std::string& item : Split(data, ';')) {
        const std::vector<std::string> pair = Split(item, ',');
        // "fb,abc;xy;a,b,c" changes fb alone: the second item has one part and the third has
        // three, so both are skipped.
        if (pair.size() == 2 && !pair[0].empty() && !pair[1].empty()) dicMediaSource[pair[0]] = pair[1];
    }
}

void AppsFlyerHelperScript::logEvent(std::string_view eventName, const platform::TextPairs& dicPrams) {
    platform::Attribution::Get().SendEvent(eventName, dicPrams);
}

void AppsFlyerHelperScript::logPurchase(std::string_view sku, std::string_view value, std::string_view currency) {
    logEvent("af_purchase",
             {{"af_content_id", ToText(sku)}, {"af_currency", ToText(currency)}, {"af_revenue", ToText(value)}});
}

void AppsFlyerHelperScript::onConversionDataSuccess(const std::string& conversionData) {
    const platform::TextPairs conversion = platform::Attribution::Get().ReadData(conversionData);
    // Read before the loop, because Set overwrites the stored names; read afterwards, they would
    // equal the current ones and nothing would count as new.
    const std::string previousSource = kSource.Stored();
    const std::string previousCampaign = kCampaign.Stored();
    for (const auto& [key, value] : conversion) {
        if (key == "media_source") kSource.Set(ToLower(value));
        if (key == "campaign") kCampaign.Set(ToLower(value));
    }
    // Stands after the loop, since checkSameSource looks at the source that the loop has just set.
    if (!checkSameSource("ir") && AdsHelper::Instance) AdsHelper::Instance->statusLogicIron = 0;
    SendToEventLog(conversion);

    const bool isNewSource = kSource.IsNewSince(previousSource);
    const bool isNewCampaign = kCampaign.IsNewSince(previousCampaign);
    if (isNewSource) ReportSource(kSource.Current());
    if (isNewCampaign) ReportCampaign(kCampaign.Current());
    FinishAttribution(isNewSource || isNewCampaign);
    Log::Info("diror: AF mediaSource=" + kSource.Current() + ", meiaCampain=" + kCampaign.Current());
}

// The server knows each key with a blank after it.
std::string AppsFlyerHelperScript::EventLogPayload(const platform::TextPairs& conversion) {
    Json::Object members;
    for (const auto& [key, value] : conversion) members.emplace_back(key + " ", value);
    return Json(std::move(members)).Dump();
}

void AppsFlyerHelperScript::SendToEventLog(const platform::TextPairs& conversion) {
    // The counter starts at 1, so the first conversion data bring it to 0 and later data are
    // neither listed nor sent.
    if (isLogCon <= 0) return;
    --isLogCon;
    for (const auto& [key, value] : conversion) {
        Log::Info(Format("diror: AF data conversion key={0}, value={1}", key, value));
    }
    LogEventApi::Instance().LogEvent(MyEventLog::AdsMaxConversionData, EventLogPayload(conversion));
}

void AppsFlyerHelperScript::FinishAttribution(bool changed) {
    // Set before the call, so that code run by checkCampain already finds the data marked as
    // arrived.
    isGetData = true;
    if (AdsHelper::Instance) AdsHelper::Instance->checkCampain(changed);
}

Routine AppsFlyerHelperScript::test4Editor() {
    co_await Seconds(0.04f);
    const std::string previousCampaign = kCampaign.Stored();
    kSource.Set("applovin_int");
    kCampaign.Set("iap_apl_D7_abc_xyzmn");
    // True on a first run; on the next the settings already hold this campaign, so `changed` is
    // false.
    FinishAttribution(kCampaign.IsNewSince(previousCampaign));
}
