/*
 * Keeps a bounded queue of lines for each source, under one mutex. The serial numbers run across
 * all sources, which lets Lines merge the queues back into the order of the calls.
 */
#include "desktop/core/call_log.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"

namespace desktop {

void CallLog::Add(std::string_view source, std::string_view name, const std::vector<std::string>& args,
                  std::string_view answer) {
    // Built before the lock is taken, to hold it briefly. Source push, name Subscribe and argument
    // news give "push.Subscribe(news)"; an empty answer reads the same as none.
    std::string text =
        fmt::format("{}.{}({}){}{}", source, name, Join(args, ", "), answer.empty() ? "" : " = ", answer);
    std::scoped_lock lock(mutex_);
    std::deque<Line>& lines = sources_[std::string(source)];
    // Dropping the oldest line before adding keeps the queue at 1000 at most.
    if (lines.size() == kLinesPerSource) lines.pop_front();
    lines.push_back({nextSerial_++, std::move(text)});
}

std::vector<std::string> CallLog::Lines() const {
    std::scoped_lock lock(mutex_);
    // Pointers avoid copying texts while sorting, and stay valid because the lock is held to the
    // end.
    std::vector<const Line*> all;
    for (const auto& [source, lines] : sources_) {
        for (const Line& line : lines) all.push_back(&line);
    }
    std::sort(all.begin(), all.end(), [](const Line* a, const Line* b) { return a->serial < b->serial; });

    std::vector<std::string> texts;
    for (const Line* line : all) texts.push_back(line->text);
    return texts;
}

int CallLog::Count(std::string_view part) const {
    std::scoped_lock lock(mutex_);
    int count = 0;
    for (const auto& [source, lines] : sources_) {
        for (const Line& line : lines) count += Contains(line.text, part);
    }
    return count;
}

void CallLog::Clear() {
    std::scoped_lock lock(mutex_);
    sources_.clear();
}

}  // namespace desktop
