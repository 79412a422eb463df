/*
 * Writes each event as a line of JSON to a file of limited size and keeps the latest names in
 * memory. CustomEvent goes through Write, which passes the event to the call log, then takes the
 * lock for the names and the file. Append opens the file on first use and swaps it when it is
 * full.
 */
#include "desktop/backend/analytics_log.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "base/json.h"
#include "base/log.h"
#include "desktop/core/desktop_files.h"

namespace desktop {
namespace {

Json ToJson(const platform::EventParams& params) {
    Json members = Json::Object();
    for (const auto& [key, value] : params) {
        // Visiting hands Json the value in the type it holds, so numbers need not become text.
        members.Set(key, std::visit([](const auto& each) { return Json(each); }, value));
    }
    return members;
}

}  // namespace

AnalyticsLog::AnalyticsLog(CallLog& calls) : calls_(calls), path_(KeptFile("analytics.jsonl")) {}

void AnalyticsLog::CustomEvent(std::string_view name, const platform::EventParams& params) {
    Write("engine", name, params);
}

void AnalyticsLog::Write(std::string_view channel, std::string_view name, const platform::EventParams& params) {
    const Json members = ToJson(params);
    const Json record =
        Json::Object{{"time", ToIsoText(Clock::UtcNow())}, {"channel", channel}, {"name", name}, {"params", members}};
    calls_.Add(channel, "event", {std::string(name), members.Dump()});

    // Guards the names, the stream and the byte count together. Append and Open rely on the caller
    // holding it and must not lock it themselves.
    std::scoped_lock lock(mutex_);
    if (recentNames_.size() == kRecentCount) recentNames_.pop_front();
    recentNames_.emplace_back(name);
    Append(record.Dump() + '\n');
}

void AnalyticsLog::Append(const std::string& line) {
    // Such a line wouldn't fit even in an empty file, and going on would push out the older file
    // for nothing.
    if (line.size() > kMaxFileBytes) return Log::Warning("An analytics event is too large to be written");
    if (!file_.is_open()) Open();
    // With 1,048,000 bytes in the file, a line of 600 would pass the limit of 1,048,576, so the
    // files are swapped first.
    if (fileBytes_ + line.size() > kMaxFileBytes) {
        // Closed before the rename because Windows can refuse to rename an open file.
        file_.close();
        std::error_code ignored;
        std::filesystem::rename(path_, path_.parent_path() / "analytics.1.jsonl", ignored);
        Open();
    }

    // The size is tested again because a failed rename leaves the full file in place, and Open
    // then counts its bytes once more. The flush hands each line to the system at once.
    const bool written = fileBytes_ + line.size() <= kMaxFileBytes && file_ << line << std::flush;
    if (written) {
        fileBytes_ += line.size();
    } else if (!std::exchange(reportedFailure_, true)) {
        // Reported once per log object, as the flag is not cleared, even if later writes succeed.
        Log::Error(fmt::format("Analytics events cannot be written to {}", path_.string()));
    }
}

void AnalyticsLog::Open() {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    // Appending keeps the lines of earlier runs, and the size read below counts them towards the
    // limit. Binary mode keeps a line end at one byte, so fileBytes_ agrees with the file.
    file_.open(path_, std::ios::app | std::ios::binary);
    const auto size = std::filesystem::file_size(path_, error);
    fileBytes_ = error ? 0 : size;
}

std::vector<std::string> AnalyticsLog::RecentNames() const {
    std::scoped_lock lock(mutex_);
    return {recentNames_.begin(), recentNames_.end()};
}

void AnalyticsLog::ForgetRecent() {
    std::scoped_lock lock(mutex_);
    recentNames_.clear();
}

}  // namespace desktop
