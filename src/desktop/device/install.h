// What a phone would know about this install, kept in desktop/install.json, which only its owner may read. The ids are
// random and owe nothing to the machine.
#pragma once

#include <set>
#include <string>

namespace desktop {

struct Install {
    std::string deviceId;
    // Proves to the village service that an upload under deviceId is ours. Never logged or shown.
    std::string secret;
    std::string advertisingId;
    std::string pushToken;
    std::set<std::string, std::less<>> permissions;
    int launches = 0;

    // Makes up what the file lacks, and counts this launch.
    static Install Launch();
    void Save() const;
};

// Lower-case hexadecimal digits. They do not follow the game's seed, or two scripted players would share their ids.
std::string RandomHex(int digits);

}  // namespace desktop
