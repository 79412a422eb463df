/*
 * Answers the game's backend calls from local state. CheckDependencies, Fetch and Activate queue
 * their work with Context::Later, so callbacks run in a later frame and this object must outlive
 * them. Fetch fills fetched_, Activate copies that to active_, and RemoteText reads active_ alone,
 * so new values show only after both steps.
 */
#include "desktop/backend/local_backend.h"

#include "desktop/core/desktop_files.h"

namespace desktop {

using platform::DependencyStatus;
using platform::FetchStatus;

void LocalBackend::CheckDependencies(std::function<void(DependencyStatus)> done) {
    context_.Later([this, done = std::move(done)] {
        // The switch is read when the answer runs, so a change made after the call still counts.
        const auto status = context_.switches.backendDown ? DependencyStatus::Unavailable : DependencyStatus::Available;
        context_.calls.Add("backend", "CheckDependencies", {}, NameOf(status));
        Call(done, status);
    });
}

void LocalBackend::Fetch(int cacheAgeSeconds, Action done) {
    fetchStatus_ = FetchStatus::Pending;
    context_.Later([this, cacheAgeSeconds, done = std::move(done)] {
        const bool fails = context_.switches.offline || context_.switches.backendDown;
        fetchStatus_ = fails ? FetchStatus::Failure : FetchStatus::Success;
        // A failed fetch leaves the earlier values in place, and a later Activate will use those.
        if (!fails) fetched_ = kRemoteConfigFile.Read();
        context_.calls.Add("backend", "Fetch", {ToText(cacheAgeSeconds)}, NameOf(fetchStatus_));
        Call(done);
    });
}

void LocalBackend::Activate(Action done) {
    context_.Later([this, done = std::move(done)] {
        active_ = fetched_;
        context_.calls.Add("backend", "Activate");
        Call(done);
    });
}

std::string LocalBackend::RemoteText(std::string_view key) { return PlainText(active_[key]); }

void LocalBackend::LogEvent(std::string_view name, const platform::EventParams& params) {
    analytics_.Write("backend", name, params);
}

void LocalBackend::SetUserProperty(std::string_view name, std::string_view value) {
    context_.calls.Add("backend", "SetUserProperty", {std::string(name), std::string(value)});
}

}  // namespace desktop
