// The values of device.json, with the player's overrides.
#pragma once

#include <mutex>

#include "base/json.h"
#include "platform/device.h"

namespace desktop {

class DeviceDescription : public platform::DeviceSettings {
public:
    DeviceDescription();

    std::string Text(std::string_view key) override;
    std::vector<std::string> List(std::string_view key) override;
    Json Value(std::string_view key) const;

    // Changes a value now and, through the overriding file, for later launches.
    void Override(std::string_view key, Json value);

    // Writes the integers under "seed" into the stored settings, unless those hold anything already.
    void SeedNewSettings() const;

private:
    mutable std::mutex mutex_;
    Json values_;
};

}  // namespace desktop
