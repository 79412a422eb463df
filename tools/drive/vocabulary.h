// What a script can say: commands, the conditions of `expect` and `until`, and the targets of `tap`, `hold` and `drag`.
// Any file in this folder adds to them with a table of its own:
//
//     const Vocabulary<Command> kCommands = {
//         {"offline", GoOffline, Command::Lasting},
//         {"standin NET fill|nofill [N]", SetStandIn, Command::Lasting},
//     };
//
// The first word of an entry's usage is its name. Its function gets the words after that one.
#pragma once

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "base/math.h"
#include "drive/failure.h"
#include "drive/words.h"

namespace drive {

class Session;

struct Command {
    enum Kind {
        Playing,  // needs the game launched
        Anytime,  // works before `launch` too
        Lasting,  // works before `launch`, and is run again in each new process, since nothing stores its effect
    };

    std::string_view usage;
    void (*run)(Session&, Words&);
    Kind kind = Playing;
    // Picks out the lines of a lasting command that must not be run again.
    bool (*happensOnce)(Words) = nullptr;
};

struct Finding {
    bool holds = false;
    std::string seen;  // what is the case, for the report of a failure: "it is 3"
};

// Is asked once for `expect`, and after every frame for `until`.
using Check = std::function<Finding()>;

struct Condition {
    std::string_view usage;
    Check (*read)(Session&, Words&);
};

// "[no] CONDITION", as `expect` and `until` read it.
Check ReadCondition(Session& session, Words& words);
// How long `until` waits unless told.
constexpr double kPatienceSeconds = 10;

// A place on the screen, in pixels from the bottom left. Fails when the thing cannot be touched there.
struct Target {
    std::string_view usage;
    Vec2 (*locate)(Session&, Words&);
};

template <class Entry>
class Vocabulary {
public:
    using Table = std::map<std::string_view, Entry>;

    // Two words of one kind with the same name would hide one another, so that stops the program at once.
    Vocabulary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            const std::string_view name = entry.usage.substr(0, entry.usage.find(' '));
            if (!Entries().emplace(name, entry).second) {
                fmt::print(stderr, "two script words are named \"{}\"\n", name);
                std::abort();
            }
        }
    }

    static const Table& All() { return Entries(); }

    static const Entry* Find(std::string_view name) {
        auto found = All().find(name);
        return found == All().end() ? nullptr : &found->second;
    }

    // Takes the next word, which must name an entry.
    static const Entry& Take(Words& words, std::string_view what) {
        const Entry* entry = words.NextIsQuoted() ? nullptr : Find(words.Peek());
        if (!entry) words.Reject(fmt::format("{} ({})", what, Names()));
        words.Word();
        return *entry;
    }

private:
    static Table& Entries() {
        static Table entries;
        return entries;
    }

    static std::string Names() {
        std::string names;
        for (const auto& [name, entry] : All()) names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
        return names;
    }
};

}  // namespace drive
