// The files of the stand-ins: what they keep in the data folder, and the two packaged configuration files with the
// player's overrides. A broken file is logged and counts as missing.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/json.h"

namespace desktop {

// desktop/NAME in the data folder.
std::filesystem::path KeptFile(std::string_view name);
// The JSON object in that file, or an empty one. A broken file is set aside.
Json ReadKeptObject(std::string_view name);

// assets/desktop/NAME, and the file of the same name in the configuration folder, whose values replace the packaged
// ones. A null there takes a packaged value away.
struct ConfigFile {
    std::string_view name;
    // Whether a member of an inner object is a value of its own, reached by a key with dots.
    bool nested;

    Json Read() const;

    // Both change the overriding file.
    void Override(std::string_view key, Json value) const;
    void DropAllValues() const;
};

inline constexpr ConfigFile kDeviceFile{"device.json", true};
inline constexpr ConfigFile kRemoteConfigFile{"remote-config.json", false};

// A text as it is, null as the empty text, and anything else as JSON.
std::string PlainText(const Json& value);

}  // namespace desktop
