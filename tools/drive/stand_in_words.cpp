// The words that steer the stand-ins for the phone's services, and the conditions on what those recorded.

#include <algorithm>
#include <map>

#include "base/text.h"
#include "desktop/core/desktop_files.h"
#include "desktop/stand_ins.h"
#include "drive/session.h"
#include "drive/vocabulary.h"

namespace drive {
namespace {

using desktop::AdNetwork;
using desktop::ConsentAnswer;
using desktop::StandIns;
using desktop::Switches;

constexpr size_t kReportedEntries = 10;

// Pointers to members let one branch of SetStandIn switch each of these services. A further
// service with a flag of its own needs only a row here, and its name in the usage text.
const std::map<std::string_view, bool Switches::*> kOutages = {
    {"store", &Switches::storeDown},
    {"backend", &Switches::backendDown},
    {"village", &Switches::villageDown},
    {"levelplay", &Switches::levelPlayDown},
    {"attribution", &Switches::attributionDown},
};

Json TakeValue(Words& words) {
    // The visitor is called with the type that the word was read as, so the JSON value keeps that
    // type.
    return std::visit([](const auto& value) { return Json(value); }, words.TypedValue());
}

ConsentAnswer TakeConsent(Words& words) {
    if (words.Accept("accept")) return ConsentAnswer::Accept;
    if (words.Accept("decline")) return ConsentAnswer::Decline;
    if (words.Accept("silent")) return ConsentAnswer::Silent;
    // Nothing is returned after this, so the function relies on Reject not coming back. The other
    // readers of fixed words do the same.
    words.Reject("accept, decline or silent");
}

void ChangeNetwork(AdNetwork& network, Words& words) {
    if (words.Accept("fill")) {
        // Members left out of the braces return to their defaults, which undoes `nofill`,
        // `showfail` and `skip` at once. The price is carried over, so an earlier `pays` outlasts
        // `fill`.
        network = {.id = network.id, .title = network.title, .usdPerImpression = network.usdPerImpression};
    } else if (words.Accept("nofill")) {
        // Without a number all loads fail. With one, that many do, and a negative number counts as
        // 0.
        network.failingLoads = words.AtEnd() ? AdNetwork::kAllLoads : std::max(0, words.Integer());
    } else if (words.Accept("showfail")) {
        network.failsShows = true;
    } else if (words.Accept("skip")) {
        network.skipsRewards = true;
    } else if (words.Accept("pays")) {
        network.usdPerImpression = words.Number();
    } else {
        words.Reject("fill, nofill, showfail, skip or pays");
    }
}

void ChangeNetworks(Switches& switches, const std::string& name, Words& words) {
    // Each matching network has to read the same words, but reading uses them up. So the loop puts
    // this copy back before each one, and after the last `words` stands behind the change, where
    // the caller expects the end of the line.
    const Words change = words;
    bool found = false;
    for (AdNetwork* network : switches.Networks()) {
        // `ads` stands for all networks; another name has to equal the id of one.
        if (name != "ads" && name != network->id) continue;
        words = change;
        ChangeNetwork(*network, words);
        found = true;
    }
    if (!found) throw SyntaxError(fmt::format("no stand-in named {} can do that", name));
}

// The networks of ad boards and audio ads: `fill` as they start out, `nofill` never delivers, `fail` reports failure.
template <class Switches>
void ChangeInGameNetwork(Switches& switches, bool Switches::*withholds, bool Switches::*fails, Words& words) {
    // `Switches` is the template's parameter here and hides the type of that name from `desktop`.
    // The flags add up: `nofill` and then `fail` leaves both set until `fill` resets the whole
    // struct.
    if (words.Accept("fill")) {
        switches = {};
    } else if (words.Accept("nofill")) {
        switches.*withholds = true;
    } else if (words.Accept("fail")) {
        switches.*fails = true;
    } else {
        words.Reject("fill, nofill or fail");
    }
}

bool ChangeInGameNetworks(StandIns& standIns, const std::string& name, Words& words) {
    using Boards = desktop::BoardSwitches;
    using Audio = desktop::AudioAdSwitches;
    if (name == "gadsme" || name == "adverty") {
        auto& switches = name == "gadsme" ? standIns.gadsme.switches : standIns.adverty.switches;
        ChangeInGameNetwork(switches, &Boards::withholdsContent, &Boards::failsContent, words);
    } else if (name == "odeeo") {
        ChangeInGameNetwork(standIns.odeeo.switches, &Audio::withholds, &Audio::failsInit, words);
    } else if (name == "audiomob") {
        ChangeInGameNetwork(standIns.audiomob.switches, &Audio::withholds, &Audio::withholds, words);
    } else {
        // No word has been read for an unknown name, so the caller can still try it as an ad
        // network.
        return false;
    }
    return true;
}

void SetStandIn(Session&, Words& words) {
    StandIns& standIns = StandIns::Get();
    Switches& switches = standIns.switches;
    const std::string name = words.Word();

    // The order of the branches matters. ChangeNetworks comes last because it throws for a name it
    // does not know, and ChangeInGameNetworks before it only reports whether the name was one of
    // its own.
    if (name == "consent") {
        switches.consent = TakeConsent(words);
    } else if (name == "conversion") {
        switches.conversionData = words.Text();
    } else if (name == "push") {
        standIns.push.Send(words.Text());
    } else if (name == "store" && words.Accept("decline")) {
        switches.storeDeclinesNext = true;
    } else if (kOutages.contains(name) && (words.Peek() == "down" || words.Peek() == "up")) {
        switches.*kOutages.at(name) = words.Word() == "down";
    } else if (!ChangeInGameNetworks(standIns, name, words)) {
        ChangeNetworks(switches, name, words);
    }
}

// A message is sent once, and one purchase is declined, however often the game restarts.
bool HappensOnce(Words words) { return words.Accept("push") || (words.Accept("store") && words.Accept("decline")); }

// Every value that the packaged remote configuration has becomes a text of the JSON's own characters in no order, which
// no reader of it can make sense of. The same noise each time, so that a script gives the same result.
void GarbleRemoteValues() {
    constexpr std::string_view kAlphabet = "{}[]\":,#-0123456789abcirex ";
    // Declared outside the loop over the keys, so the sequence runs on and the values differ from
    // each other, while the fixed start makes each run the same.
    uint32_t state = 12345;
    const Json packaged = desktop::kRemoteConfigFile.Read();
    for (const auto& [key, value] : packaged.Members()) {
        std::string noise(40, ' ');
        for (char& c : noise) {
            // The unsigned product wraps at 32 bits, as intended. The index below comes from the
            // upper half, because the low bits of such a generator repeat after a few steps. The
            // first state is 87628868, whose upper half is 1337; modulo the 27 characters that is
            // 14, the character 5.
            state = state * 1664525 + 1013904223;
            c = kAlphabet[(state >> 16) % kAlphabet.size()];
        }
        desktop::kRemoteConfigFile.Override(key, Json(noise));
    }
}

void SetRemoteValue(Session&, Words& words) {
    // These two words are tried before a key is read, so no value can be set under a key named
    // `clear` or `garble`.
    if (words.Accept("clear")) return desktop::kRemoteConfigFile.DropAllValues();
    if (words.Accept("garble")) return GarbleRemoteValues();
    const std::string key = words.Word();
    desktop::kRemoteConfigFile.Override(key, TakeValue(words));
}

void SetDeviceValue(Session&, Words& words) {
    const std::string key = words.Word();
    StandIns::Get().description.Override(key, TakeValue(words));
}

void GoOffline(Session&, Words&) { StandIns::Get().SetOffline(true); }
void GoOnline(Session&, Words&) { StandIns::Get().SetOffline(false); }

void ListCalls(Session&, Words&) {
    for (const std::string& line : StandIns::Get().calls.Lines()) fmt::print("{}\n", line);
}

std::string Ending(std::vector<std::string> entries) {
    if (entries.empty()) return "there are none";
    // Of 25 entries the first 15 go; with fewer than ten, none do.
    entries.erase(entries.begin(), entries.end() - std::min(entries.size(), kReportedEntries));
    return "the last are:\n  " + Join(entries, "\n  ");
}

Check CallWasMade(Session&, Words& words) {
    // The text is read once, as the condition is made, and the log anew at each look, so calls
    // made in between are found.
    return [part = words.Text()]() -> Finding {
        const std::vector<std::string> lines = StandIns::Get().calls.Lines();
        for (const std::string& line : lines) {
            if (Contains(line, part)) return {true, "the call log has " + Quoted(line)};
        }
        return {false, fmt::format("no call contains {}; {}", Quoted(part), Ending(lines))};
    };
}

Check EventWasSent(Session&, Words& words) {
    return [name = words.Word()]() -> Finding {
        const std::vector<std::string> names = StandIns::Get().analytics.RecentNames();
        // The whole name has to match, unlike the text of a call, where a part is enough.
        if (std::find(names.begin(), names.end(), name) != names.end()) return {true, name + " was sent"};
        return {false, fmt::format("no event is named {}; {}", name, Ending(names))};
    };
}

void ForgetRecords() {
    if (!StandIns::IsInstalled()) return;
    StandIns::Get().calls.Clear();
    StandIns::Get().analytics.ForgetRecent();
}

// The comma expression registers the function while the program's static variables are set up; the
// bool exists only to give that a place. `forgetting` is an inline variable defined earlier in
// this translation unit, through the header, so it is ready by then.
[[maybe_unused]] const bool kJoinsForget = (Session::forgetting.Add(Owner::Forever(), ForgetRecords), true);

// None of these is of the kind Playing, so a script can prepare the services before it launches
// the game.
const Vocabulary<Command> kCommands = {
    {"standin NET fill|nofill [N]|showfail|skip|pays USD, NAME down|up, consent accept|decline|silent, store decline, "
     "conversion \"JSON\", push \"text\", or gadsme|adverty|odeeo|audiomob fill|nofill|fail",
     SetStandIn, Command::Lasting, HappensOnce},
    {"remote KEY VALUE, remote clear, or remote garble", SetRemoteValue, Command::Anytime},
    {"device KEY VALUE", SetDeviceValue, Command::Anytime},
    {"offline", GoOffline, Command::Lasting},
    {"online", GoOnline, Command::Lasting},
    {"calls", ListCalls, Command::Anytime},
};

const Vocabulary<Condition> kConditions = {
    {"call \"text\"", CallWasMade},
    {"event NAME", EventWasSent},
};

}  // namespace
}  // namespace drive
