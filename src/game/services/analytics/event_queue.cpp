// Analytics events, and the queue in which they wait for the backend.

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/frame.h"
#include "game/services/fir_helper.h"
#include "game/startup/util/main_thread_dispatcher.h"
#include "platform/backend.h"

namespace {

using platform::EventParams;

bool BackendIsInUse() { return FIRhelper::Instance && FIRhelper::Instance->statusInitFir == 1; }

void SendAsText(std::string_view name, EventParams params) {
    // Takes its own copy of the parameters, since each value is overwritten with its text: the
    // integer 1 becomes "1".
    for (auto& [key, value] : params) value = std::visit([](const auto& each) { return ToText(each); }, value);
    platform::Backend::Get().LogEvent(name, params);
}

void SendOrQueue(std::string_view name, const EventParams& params) {
    if (BackendIsInUse()) return SendAsText(name, params);
    // Copies the name, because the entry outlives the caller's view and waits until
    // FlushWaitingEvents.
    FIRhelper::listWaitLog.push_back({std::string(name), params});
    Log::Info(Concat("diror: fir memlog=", name));
}

}  // namespace

void FIRhelper::logEvent(std::string_view name) { logEvent(name, {}); }

void FIRhelper::logEvent(std::string_view name, const EventParams& dicParams) {
    if (!MainThreadDispatcher::IsMainThread()) {
        // The posted call owns its name and parameters; on the main thread it passes the check
        // above and goes on.
        return Frame::Post([name = std::string(name), dicParams] { logEvent(name, dicParams); });
    }
    SendOrQueue(name, dicParams);
    // Gets the event at once with its typed values, even while the backend's copy waits.
    if (platform::EngineAnalytics::IsInstalled()) platform::EngineAnalytics::Get().CustomEvent(name, dicParams);
}

void FIRhelper::logEvent4CheckErr(std::string_view eventName) {
    if (!MainThreadDispatcher::IsMainThread()) {
        return Frame::Post([name = std::string(eventName)] { logEvent4CheckErr(name); });
    }
    if (flagLog4CheckErr == kLogDiagnostics) SendOrQueue(eventName, {});
}

void FIRhelper::setUserProperty(std::string_view name, std::string_view property) {
    // Unlike an event, a property set too early is dropped, not queued.
    if (BackendIsInUse()) platform::Backend::Get().SetUserProperty(name, property);
}

void FIRhelper::FlushWaitingEvents() {
    // Empties the list before sending, so the loop runs over entries that nothing else can change.
    for (const QueueLogFir& event : std::exchange(listWaitLog, {})) SendAsText(event.nameevent, event.memdic);
}
