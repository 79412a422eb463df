// The log: one line for each message on standard error, and to whoever listens. Usable from any thread.
#pragma once

#include <functional>
#include <string_view>

class Log {
public:
    enum class Level { Info, Warning, Error, Exception };
    using Listener = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    static void Write(Level level, std::string_view text);

    // Messages below this level are dropped altogether.
    static void SetLowestLevel(Level level);
    // Messages below this level reach only the listener.
    static void SetLowestPrintedLevel(Level level);
    // The listener runs under the log's lock, so it must not log.
    static void SetListener(Listener listener);
};
