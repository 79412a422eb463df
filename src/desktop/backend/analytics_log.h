// Where the analytics events of every channel end: desktop/analytics.jsonl in the data folder, one JSON object a line.
// Usable from any thread.
#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "desktop/core/call_log.h"
#include "platform/analytics.h"

namespace desktop {

class AnalyticsLog : public platform::EngineAnalytics {
public:
    // A file that would grow past this replaces analytics.1.jsonl, and a new one begins.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    explicit AnalyticsLog(CallLog& calls);

    void CustomEvent(std::string_view name, const platform::EventParams& params) override;
    void Write(std::string_view channel, std::string_view name, const platform::EventParams& params);

    // The names of this run's last events, oldest first.
    std::vector<std::string> RecentNames() const;
    void ForgetRecent();

private:
    static constexpr size_t kRecentCount = 5000;

    void Append(const std::string& line);
    void Open();

    CallLog& calls_;
    const std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::ofstream file_;
    size_t fileBytes_ = 0;
    bool reportedFailure_ = false;
    std::deque<std::string> recentNames_;
};

}  // namespace desktop
