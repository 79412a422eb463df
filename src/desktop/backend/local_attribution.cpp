/*
 * Answers attribution calls locally: settings and the start go to the call log, while events,
 * revenue and promotions go to the analytics log through Write. Initialize stores the listener and
 * Start queues AnswerStart, which reports to it, so Initialize has to come first. The outcome
 * depends on the context's switches alone.
 */
#include "desktop/backend/local_attribution.h"

#include <fmt/format.h>

#include "desktop/core/desktop_files.h"

namespace desktop {
namespace {

constexpr std::string_view kSource = "attribution";

}  // namespace

void LocalAttribution::SetHost(std::string_view host) { context_.calls.Add(kSource, "SetHost", {std::string(host)}); }

void LocalAttribution::SetDebug(bool debug) { context_.calls.Add(kSource, "SetDebug", {fmt::to_string(debug)}); }

// Only the app id is recorded; the developer key is neither kept nor logged. A second call
// replaces the listener.
void LocalAttribution::Initialize(std::string_view /*developerKey*/, std::string_view appId,
                                  platform::ConversionListener listener) {
    context_.calls.Add(kSource, "Initialize", {std::string(appId)});
    listener_ = std::move(listener);
}

void LocalAttribution::Start() {
    context_.calls.Add(kSource, "Start");
    // The answer comes from a later task, and the switches are read there, so a change made before
    // it runs still counts.
    context_.Later([this] { AnswerStart(); });
}

void LocalAttribution::AnswerStart() {
    const Switches& switches = context_.switches;
    // Either switch alone is enough for a failure. In both branches the log entry is made before
    // the listener is called, so it precedes whatever the listener records.
    if (switches.attributionDown || switches.offline) {
        const std::string error = "The attribution service cannot be reached";
        context_.calls.Add(kSource, "conversionFailed", {error});
        Call(listener_.conversionFailed, error);
    } else {
        context_.calls.Add(kSource, "conversionSucceeded", {switches.conversionData});
        Call(listener_.conversionSucceeded, switches.conversionData);
    }
}

// Has no fixed members, so the caller's pairs are all that is written.
void LocalAttribution::SendEvent(std::string_view name, const TextPairs& params) { Write(name, {}, params); }

void LocalAttribution::LogAdRevenue(const platform::AdRevenue& revenue) {
    Write("ad_revenue",
          {{"network", revenue.network},
           {"mediation", static_cast<int64_t>(revenue.mediation)},
           {"currency", revenue.currency},
           {"value", revenue.value}},
          revenue.params);
}

void LocalAttribution::RecordPromotionClick(std::string_view appId, std::string_view campaign,
                                            const TextPairs& params) {
    Write("promotion_click", {{"app_id", std::string(appId)}, {"campaign", std::string(campaign)}}, params);
}

void LocalAttribution::RecordPromotionImpression(std::string_view appId, std::string_view campaign,
                                                 const TextPairs& params) {
    Write("promotion_impression", {{"app_id", std::string(appId)}, {"campaign", std::string(campaign)}}, params);
}

// Takes the fixed members by value so it can append to them: they come first, the caller's pairs
// after. Names aren't compared, so a caller's own "value" in a revenue event stands in the list
// beside the fixed one.
void LocalAttribution::Write(std::string_view name, platform::EventParams params, const TextPairs& moreParams) {
    params.insert(params.end(), moreParams.begin(), moreParams.end());
    analytics_.Write(kSource, name, params);
}

platform::TextPairs LocalAttribution::ReadData(std::string_view data) {
    // Text that doesn't parse is replaced by a JSON null instead of raising an error.
    const Json object = Json::TryParse(data).value_or(nullptr);
    TextPairs members;
    // Flattens only the top level: each member gives one pair, with its value turned into text by
    // PlainText.
    for (const auto& [key, value] : object.Members()) members.emplace_back(key, PlainText(value));
    return members;
}

}  // namespace desktop
