/*
 * Sends design events to the engine's analytics service and measures how long timed ones last.
 * Plain and timed events both pass through TrackDesign into TrackEvent, which adds the value and
 * turns a standard exception into a logged warning. BeginTimedEvent and EndTimedEvent share one
 * static map keyed by event name, and no lock guards it.
 */
#include "game/runner_platform/analytics_manager.h"

#include "base/clock.h"
#include "base/log.h"

namespace runner {
namespace {

constexpr size_t kMostParameters = 5;
constexpr auto kValueKey = "value";

}  // namespace

void AnalyticsManager::TrackDesign(const std::string& eventName, std::optional<float> val, platform::EventParams data) {
    // The limit is checked before the value is added, so five parameters and a value go out as six
    // entries.
    if (data.size() <= kMostParameters) return TrackEvent(eventName, std::move(data), val);
    Log::Error("Event tracking failed, tracking " + eventName + " with more than allowed number of params");
}

void AnalyticsManager::TrackEvent(const std::string& eventName, platform::EventParams data,
                                  std::optional<float> eventValue) try {
    if (eventValue) {
        const bool taken = std::ranges::any_of(data, [](const auto& entry) { return entry.first == kValueKey; });
        // Caught by this function's own handler, so the event is dropped with a warning and the
        // caller carries on.
        if (taken) throw std::invalid_argument("the event already has a value");
        data.emplace_back(kValueKey, *eventValue);
    }
    platform::EngineAnalytics::Get().CustomEvent(eventName, data);
} catch (const std::exception& error) {
    Log::Warning(std::string("Analytics track event failed : ") + error.what());
}

void AnalyticsManager::BeginTimedEvent(const std::string& eventName, platform::EventParams dimensions) {
    // try_emplace leaves a running event as it is: a second beginning changes neither its start
    // nor its dimensions.
    trackedEvents_.try_emplace(eventName, TimeTrackedEvent{std::move(dimensions), Clock::UtcNow()});
}

void AnalyticsManager::EndTimedEvent(const std::string& eventName) {
    // Extracting also removes the entry, so a second ending does nothing and the name can begin
    // again.
    const auto running = trackedEvents_.extract(eventName);
    if (!running) return;
    const auto elapsed = static_cast<float>((Clock::UtcNow() - running.mapped().StartTime).TotalSeconds());
    TrackDesign(eventName + "_timed", elapsed, running.mapped().Data);
}

}  // namespace runner
