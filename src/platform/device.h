// The phone itself: its identity, its network, permissions and links, and the settings that this build ships with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

namespace platform {

class Device : public Service<Device> {
public:
    // 32 lower-case hexadecimal digits, the same for the life of an install.
    virtual std::string UniqueId() = 0;
    // Random text that this install alone knows, the same for its life. It proves to the game's services that a request
    // comes from the owner of UniqueId(), which they publish; so it is never logged or shown.
    virtual std::string Secret() = 0;
    virtual bool IsNetworkReachable() = 0;

    virtual bool HasPermission(std::string_view permission) = 0;
    virtual void RequestPermission(std::string_view permission) = 0;

    // Opens a web or store link outside the game, and returns at once.
    virtual void OpenLink(std::string_view link) = 0;
};

// Ad-unit ids, keys, pass phrases and service addresses: the values of assets/desktop/device.json. A key is a path with
// dots, such as "adIds.AdmobPlBanner". Usable from any thread, but not by the initialiser of a static variable.
class DeviceSettings : public Service<DeviceSettings> {
public:
    // A number comes as its decimal text, and a missing value as the empty text.
    virtual std::string Text(std::string_view key) = 0;
    // The items of an array; none when it is missing.
    virtual std::vector<std::string> List(std::string_view key) = 0;
};

inline std::string DeviceSetting(std::string_view key) { return DeviceSettings::Get().Text(key); }

}  // namespace platform
