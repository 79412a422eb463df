// The online backend: remote values, analytics and push messages. Answers come on the main thread in a later frame;
// hand callbacks over through Bind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bind.h"
#include "platform/analytics.h"
#include "platform/service.h"

namespace platform {

enum class DependencyStatus { Available, Unavailable };
enum class FetchStatus { Success, Failure, Pending };

std::string_view NameOf(DependencyStatus status);
std::string_view NameOf(FetchStatus status);

class Backend : public Service<Backend> {
public:
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

    // `done` runs whatever the outcome; LastFetchStatus tells it.
    virtual void Fetch(int cacheAgeSeconds, Action done) = 0;
    virtual FetchStatus LastFetchStatus() = 0;
    // Makes the fetched values the ones that are read.
    virtual void Activate(Action done) = 0;

    // Empty for a missing key. An object comes as JSON in its written order, and a number as its decimal text.
    virtual std::string RemoteText(std::string_view key) = 0;
    // 0 for a missing key. Both throw std::invalid_argument when the text is no such number.
    std::int64_t RemoteInteger(std::string_view key);
    double RemoteDouble(std::string_view key);

    // Both are usable from any thread.
    virtual void LogEvent(std::string_view name, const EventParams& params = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

struct PushMessage {
    std::string from;
    std::string rawData;
    std::vector<std::pair<std::string, std::string>> data;
};

// Both run on the plugin thread.
struct PushHandlers {
    std::function<void(const std::string& token)> tokenReceived;
    std::function<void(const PushMessage&)> messageReceived;
};

class Push : public Service<Push> {
public:
    // The token arrives once registration is on and handlers are attached.
    virtual void SetTokenRegistration(bool enabled) = 0;
    virtual void Attach(PushHandlers handlers) = 0;
    // Waits for a running handler; none runs afterwards.
    virtual void Detach() = 0;

    virtual void Subscribe(std::string_view topic, Action done) = 0;
    virtual void Unsubscribe(std::string_view topic, Action done) = 0;
};

}  // namespace platform
