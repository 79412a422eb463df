#include "base/log.h"

#include <cstdio>
#include <mutex>

namespace {

struct LogState {
    std::mutex mutex;
    Log::Level lowest = Log::Level::Info;
    Log::Level lowestPrinted = Log::Level::Info;
    Log::Listener listener;
};

// Never destroyed, so that destructors of other statics may still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "";
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        case Log::Level::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.lowest) return;
    if (level >= state.lowestPrinted) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.listener) state.listener(level, text);
}

void Log::SetLowestLevel(Level level) {
    std::lock_guard lock(State().mutex);
    State().lowest = level;
}

void Log::SetLowestPrintedLevel(Level level) {
    std::lock_guard lock(State().mutex);
    State().lowestPrinted = level;
}

void Log::SetListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    State().listener = std::move(listener);
}
