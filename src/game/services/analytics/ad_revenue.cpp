// Reports of what ads have earned. The attribution client hears of each impression at once. The backend hears a moment
// later, and also when the accumulated revenue reaches its threshold or the day's total passes a milestone.

#include <span>

#include "base/log.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/services/analytics/apps_flyer_helper_script.h"
#include "game/services/fir_helper.h"
#include "platform/attribution.h"
#include "platform/backend.h"

namespace {

using platform::Mediation;

constexpr auto kCurrency = "USD";
constexpr auto kGoogleNetwork = "googleadmob";
constexpr float kReportDelay = 0.005f;
// Used while statusInitFir is not yet 1, to give the backend time to start.
constexpr float kReportDelayBeforeBackend = 3;

// The commas between the codes keep a two-letter code from matching across two neighbours: "TA" is
// not found in "AT,AU".
constexpr std::string_view GroupTier1Code = ",AT,AU,CA,CH,DE,DK,FR,GB,JP,KR,NO,NZ,SE,TW,US,";
constexpr std::string_view GroupTier2Code = ",AE,BE,CN,CZ,ES,FI,HK,IE,IL,IS,IT,KW,LU,NL,PL,PR,SA,ZA,";

// One for each of AdTopThreshold. The backend's reports know them by this spelling.
constexpr std::array kMilestoneEvents{"AdLTV_OnDay_Top50Peercent", "AdLTV_OnDay_Top40Peercent",
                                      "AdLTV_OnDay_Top30Peercent", "AdLTV_OnDay_Top20Peercent",
                                      "AdLTV_OnDay_Top10Peercent"};

// What each mediator has earned since the threshold was last reached. AdMob's is in its own units, the others in USD.
constexpr auto kMaxRevenueKey = "mem_paid_max_ltv";
constexpr auto kLevelPlayRevenueKey = "mem_paid_iron_ltv";
constexpr auto kAdmobRevenueKey = "mem_paid_admob_ltv";
// The running total in dollars that the milestones are checked against. Reaching the revenue
// threshold clears the three sums above, but not this one.
constexpr auto kDayRevenueKey = "mem_tcpa_ltv_top";

// One paid ad, as the backend is to hear of it. It is filled by position, so the order of the
// fields matters. The amount is held twice: in dollars for the reports, and as a gain in the unit
// of the stored sum it belongs to. The two differ only for AdMob.
struct Impression {
    std::string platform;
    std::string source;
    std::string unitName;
    std::string format;
    double dollars = 0;
    // A view that is kept through the delay before the report, so it must point to text that
    // lasts, as the key constants do.
    std::string_view accumulatorKey;
    double accumulatorGain = 0;
};

std::string AdmobFormatName(int typeAds) {
    static const OrderedMap<int, std::string> kNames{{0, "banner"},  {1, "cl"},      {2, "rect"},
                                                     {3, "ntfull"},  {4, "full"},    {5, "gift"},
                                                     {10, "openad"}, {11, "native"}, {12, "native"}};
    return ValueOr(kNames, typeAds);
}

// Converts single impressions as well as the stored AdMob sum, so a different divisor would also
// change what an already stored sum is worth.
double AdmobDollars(double units) { return units / static_cast<double>(FIRhelper::AdmobRevenewDivide); }

void SendValue(std::string_view event, platform::EventValue value) {
    platform::Backend::Get().LogEvent(event, {{"value", std::move(value)}, {"currency", kCurrency}});
}

// Sends the same amount twice, for all players and for the tier. IdxTier counts from 0 and the
// event names from 1, so tier 0 reports as "Daily_Ads_Revenue_1".
void logEventTroasAdrevenue(double ltv) {
    SendValue("Daily_Ads_Revenue", ltv);
    SendValue(Format("Daily_Ads_Revenue_{0}", FIRhelper::IdxTier + 1), ltv);
}

// Reports each milestone above the old total and up to the new one, inclusive. Going from 0.4 to
// 1.0 with milestones at 0.5, 1.0 and 2.0 reports the first two; the next call starts from 1.0 and
// does not repeat it. AdTopThreshold needs an entry for every event name.
void logCustomTcpa(float preva, float currVa) {
    for (size_t i = 0; i < kMilestoneEvents.size(); ++i) {
        const float milestone = FIRhelper::AdTopThreshold[i];
        if (milestone <= preva || milestone > currVa) continue;
        // The value sent is the milestone itself, not the total that passed it.
        SendValue(kMilestoneEvents[i], milestone);
        AppsFlyerHelperScript::logEvent(kMilestoneEvents[i]);
    }
}

void Accumulate(const Impression& impression) {
    const double ltv = impression.dollars + Settings::GetFloat(kMaxRevenueKey) +
                       Settings::GetFloat(kLevelPlayRevenueKey) + AdmobDollars(Settings::GetFloat(kAdmobRevenueKey));
    // Rounded to float first, since 0.1 as a double is slightly less than 0.1f and would count as
    // below it.
    if (static_cast<float>(ltv) < FIRhelper::ValueDailyAdRevenew) {
        const double sum = Settings::GetFloat(impression.accumulatorKey) + impression.accumulatorGain;
        return Settings::SetFloat(impression.accumulatorKey, static_cast<float>(sum));
    }
    // The new impression is not stored on this path, because the reported amount already includes
    // it.
    for (const char* key : {kMaxRevenueKey, kLevelPlayRevenueKey, kAdmobRevenueKey}) Settings::SetFloat(key, 0);
    logEventTroasAdrevenue(ltv);
}

void logEventAdsPaid(const Impression& impression) {
    platform::Backend::Get().LogEvent("ad_impression", {{"ad_platform", impression.platform},
                                                        {"ad_source", impression.source},
                                                        {"ad_unit_name", impression.unitName},
                                                        {"ad_format", impression.format},
                                                        {"value", impression.dollars},
                                                        {"currency", kCurrency}});
    Accumulate(impression);

    // Both totals are needed, as logCustomTcpa finds the milestones that lie between them. The new
    // one is stored before any milestone is sent.
    const float before = Settings::GetFloat(kDayRevenueKey);
    const float after = before + static_cast<float>(impression.dollars);
    Settings::SetFloat(kDayRevenueKey, after);
    logCustomTcpa(before, after);
}

// An impression is dropped when the backend is still not in use after the wait.
void ReportToBackendSoon(Impression impression) {
    if (!FIRhelper::Instance) return;
    FIRhelper& helper = *FIRhelper::Instance;
    // The callback runs after this function has returned, so it holds its own copy of the
    // impression. It reads the status again, because the backend may have become ready during the
    // wait.
    helper.After(helper.statusInitFir == 1 ? kReportDelay : kReportDelayBeforeBackend, [&helper, impression] {
        if (helper.statusInitFir == 1) logEventAdsPaid(impression);
    });
}

// perPostAdVa is a percentage: at 50, a revenue of 0.02 is reported as 0.01.
double ReportedShare(double revenue) { return FIRhelper::perPostAdVa * revenue / 100; }

// Reports the revenue under its mediator. Revenue from Google's networks is then reported a second
// time as AdMob's, with the same amount and parameters, if isLogAdmobRevenueAppsFlyerinMe is 1.
void AttributeMediatedRevenue(Mediation mediation, std::string_view adSource, double dollars,
                              std::string_view countrycode, std::string_view adunitId, std::string_view adType,
                              std::string_view netplacement) {
    platform::AdRevenue revenue{ToLower(adSource), mediation, kCurrency, dollars};
    revenue.params = {{"country", ToText(countrycode)},
                      {"ad_unit", ToText(adunitId)},
                      {"ad_type", ToText(adType)},
                      {"placement", ToText(netplacement)}};
    platform::Attribution::Get().LogAdRevenue(revenue);

    // The network name was put in lower case above, so "Google AdMob" matches as well.
    const bool isGoogle = Contains(revenue.network, "google") || Contains(revenue.network, "admob");
    if (!isGoogle || FIRhelper::isLogAdmobRevenueAppsFlyerinMe != 1) return;
    revenue.network = kGoogleNetwork;
    revenue.mediation = Mediation::AdMob;
    platform::Attribution::Get().LogAdRevenue(revenue);
}

void AttributeAdmobRevenue(const platform::AdRevenue& revenue) {
    if (FIRhelper::isLogAdmobRevenueAppsFlyer != 1) return Log::Info("diror: fir logEventAdsPaidAdmob not post to AF");
    // An exception ends here, so the caller still goes on to the backend report.
    try {
        platform::Attribution::Get().LogAdRevenue(revenue);
    } catch (const std::exception& error) {
        Log::Info(Concat("diror: fir logEventAdsPaidAdmob post to AF Exception=", error.what()));
    }
}

// False when there are too few items, or at the first that is no number.
bool ReadThresholds(std::string_view data, std::span<float> thresholds) {
    const std::vector<std::string> items = SplitNonEmpty(data, ',');
    // Items beyond the needed number are ignored, but a list that is too short changes no
    // threshold.
    if (items.size() < thresholds.size()) return false;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const std::optional<int> value = TryParseInt(items[i]);
        if (!value) return false;
        thresholds[i] = FIRhelper::ThresholdDollars(*value);
    }
    return true;
}

}  // namespace

void FIRhelper::logEventAdsPaidAdmob(int typeAds, std::string_view adunitId, int precisionType,
                                     std::string_view currencyCode, int64_t rvalueMicros) {
    Log::Info(
        Format("diror: fir logEventAdsPaidAdmob typeAds={0}, adunitId={1}, precisionType={2}, currencyCode={3} "
               "valueMicros={4}",
               typeAds, adunitId, precisionType, currencyCode, rvalueMicros));
    const std::string format = AdmobFormatName(typeAds);
    // The share is taken before the conversion, so the units added to the AdMob sum and the
    // dollars in the reports stand for the same amount. At 50 percent, 20000 micros become 10000
    // units.
    const auto units = static_cast<double>(rvalueMicros * perPostAdVa / 100);
    const double dollars = AdmobDollars(units);

    AttributeAdmobRevenue({.network = kGoogleNetwork,
                           .mediation = Mediation::AdMob,
                           .currency = ToText(currencyCode),
                           .value = dollars,
                           .params = {{"ad_unit", ToText(adunitId)}, {"ad_type", format}}});
    // The gain is in units here, because Accumulate converts the whole AdMob sum to dollars when
    // it reads it.
    ReportToBackendSoon({"admob", "admob", ToText(adunitId), format, dollars, kAdmobRevenueKey, units});
}

// For both mediators, the backend's reports expect the unit's id as "ad_source".
void FIRhelper::logEventAdsPaidMax(std::string_view adunitId, std::string_view adUnitIdentifier,
                                   std::string_view adSource, std::string_view adformat, double revenue,
                                   std::string_view countrycode, std::string_view netplacement) {
    const double dollars = ReportedShare(revenue);
    Log::Info(
        Format("diror: fir logEventAdsPaidMax adunitId={0}, adUnitIdentifier={1}, adSource={2}, adformat={3}, "
               "revenue={4}, newva={5}, countrycode={6}, netplacement={7}",
               adunitId, adUnitIdentifier, adSource, adformat, revenue, dollars, countrycode, netplacement));
    AttributeMediatedRevenue(Mediation::Max, adSource, dollars, countrycode, adunitId, adformat, netplacement);
    // Dollars serve as both the reported value and the gain, since this mediator's sum is kept in
    // dollars.
    ReportToBackendSoon(
        {"AppLovin", ToText(adunitId), ToText(adUnitIdentifier), ToText(adformat), dollars, kMaxRevenueKey, dollars});
}

void FIRhelper::logEventAdsPaidIron(std::string_view adunitId, std::string_view adSource, std::string_view adunitName,
                                    std::string_view adformat, double revenue, std::string_view countrycode,
                                    std::string_view netplacement) {
    const double dollars = ReportedShare(revenue);
    Log::Info(
        Format("diror: fir logEventAdsPaidIron adunitId={0}, adSource={1}, adunitName={2}, adformat={3}, "
               "revenue={4}, newva={5}, countrycode={6}, netplacement={7}",
               adunitId, adSource, adunitName, adformat, revenue, dollars, countrycode, netplacement));
    AttributeMediatedRevenue(Mediation::LevelPlay, adSource, dollars, countrycode, adunitId, adunitName, netplacement);
    ReportToBackendSoon(
        {"ironSource", ToText(adunitId), ToText(adunitName), ToText(adformat), dollars, kLevelPlayRevenueKey, dollars});
}

void FIRhelper::checkGroupTier(std::string_view countrycode) {
    const std::string code = ToUpper(countrycode);
    // Set even when the threshold comes from the remote setting, because the tier also names the
    // daily revenue event. "us" becomes "US" and gives tier 0; a code in neither list gives tier
    // 2.
    IdxTier = Contains(GroupTier1Code, code) ? 0 : Contains(GroupTier2Code, code) ? 1 : 2;

    if (Settings::GetInt("cf_threshold_troas") > 0) {
        Log::Info(Format("diror: fir check troas has va from remote IdxTroasTier={0} countrycode={1}", IdxTier, code));
        return;
    }
    // Copies the tier's threshold, so values that parThresholdTroas reads later take effect here
    // only at the next call.
    ValueDailyAdRevenew = TroasTier[IdxTier];
    Log::Info(Format("diror: fir check troas get from group IdxTroasTier={0} countrycode={1}", IdxTier, code));
}

void FIRhelper::parThresholdTroas(std::string_view data) {
    if (ReadThresholds(data, TroasTier)) Log::Info(Concat("diror: fir parThresholdGroup data=", data));
}

// The thresholds pair with the milestone events by position, so the first item belongs to the
// Top50 event and the fifth to Top10.
void FIRhelper::parThresholdTop(std::string_view data) {
    if (ReadThresholds(data, AdTopThreshold)) Log::Info(Concat("diror: fir parThresholdTop data=", data));
}
