// What the game asked of the stand-ins and what they answered, as lines such as "admob.showGift(gift_default) = true".
// Usable from any thread.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

class CallLog {
public:
    // Each source keeps its own last lines, so that a talkative one does not push out the others.
    static constexpr size_t kLinesPerSource = 1000;

    // Writes "source.name(args)", and " = answer" when there is one.
    void Add(std::string_view source, std::string_view name, const std::vector<std::string>& args = {},
             std::string_view answer = "");

    // Oldest first.
    std::vector<std::string> Lines() const;
    // How many lines contain this text.
    int Count(std::string_view part) const;
    void Clear();

private:
    struct Line {
        uint64_t serial;
        std::string text;
    };

    mutable std::mutex mutex_;
    std::map<std::string, std::deque<Line>, std::less<>> sources_;
    uint64_t nextSerial_ = 0;
};

}  // namespace desktop
