// The lines logged while one of these lives, for tests that check what the game says went wrong.
#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

class LogLines {
public:
    LogLines() {
        // The listener holds its own share of the lines, so a call still running on another thread
        // as this object goes writes into memory that is still there.
        Log::SetListener([lines = lines_](Log::Level, std::string_view text) {
            const std::scoped_lock lock(lines->mutex);
            lines->texts.emplace_back(text);
        });
    }
    // Clears whatever listener is set, so only one of these should live at a time.
    ~LogLines() { Log::SetListener(nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Holds(std::string_view part) const { return Count(part) > 0; }

    // Counts lines, not occurrences: a line that has the part twice counts once.
    int Count(std::string_view part) const {
        const std::scoped_lock lock(lines_->mutex);
        return static_cast<int>(std::ranges::count_if(
            lines_->texts, [part](const std::string& text) { return text.find(part) != std::string::npos; }));
    }

private:
    struct Lines {
        std::mutex mutex;
        std::vector<std::string> texts;
    };
    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
};
