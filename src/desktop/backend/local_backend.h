// The backend without a server: remote values come from remote-config.json, and events go to the analytics log.
#pragma once

#include "base/json.h"
#include "desktop/backend/analytics_log.h"
#include "desktop/core/context.h"
#include "platform/backend.h"

namespace desktop {

// Keeps fetched and active values apart, so that a fetch cannot change what the game reads until
// it activates them.
class LocalBackend : public platform::Backend {
public:
    LocalBackend(Context& context, AnalyticsLog& analytics) : context_(context), analytics_(analytics) {}

    void CheckDependencies(std::function<void(platform::DependencyStatus)> done) override;
    void Fetch(int cacheAgeSeconds, Action done) override;
    platform::FetchStatus LastFetchStatus() override { return fetchStatus_; }
    void Activate(Action done) override;
    std::string RemoteText(std::string_view key) override;

    void LogEvent(std::string_view name, const platform::EventParams& params) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    Context& context_;
    AnalyticsLog& analytics_;
    // Pending before the first fetch as well as during one, so the status alone does not tell the
    // two apart.
    platform::FetchStatus fetchStatus_ = platform::FetchStatus::Pending;
    // Values of the last successful fetch, replaced as a whole.
    Json fetched_;
    // What RemoteText reads; the values of the last Activate.
    Json active_;
};

}  // namespace desktop
