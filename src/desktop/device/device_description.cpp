/*
 * Answers lookups in the device values, which are read from the file once and again after each
 * override. A mutex guards them, and Value hands out a copy, so List can walk its result without
 * the lock.
 */
#include "desktop/device/device_description.h"

#include "desktop/core/desktop_files.h"
#include "engine/storage/settings.h"

namespace desktop {

DeviceDescription::DeviceDescription() : values_(kDeviceFile.Read()) {}

std::string DeviceDescription::Text(std::string_view key) { return PlainText(Value(key)); }

std::vector<std::string> DeviceDescription::List(std::string_view key) {
    const Json list = Value(key);
    std::vector<std::string> texts;
    for (const Json& item : list.Items()) texts.push_back(PlainText(item));
    return texts;
}

Json DeviceDescription::Value(std::string_view key) const {
    std::scoped_lock lock(mutex_);
    const Json* value = &values_;
    // Each dot goes one level deeper: "a.b" reads member b of member a.
    for (const std::string& step : Split(key, '.')) value = &(*value)[step];
    return *value;
}

void DeviceDescription::Override(std::string_view key, Json value) {
    // The file is written first, because the values are then read back from it.
    kDeviceFile.Override(key, std::move(value));
    std::scoped_lock lock(mutex_);
    values_ = kDeviceFile.Read();
}

void DeviceDescription::SeedNewSettings() const {
    if (!Settings::Keys().empty()) return;
    const Json seed = Value("seed");
    for (const auto& [key, value] : seed.Members()) {
        if (value.IsInteger()) Settings::SetInt(key, value.IntOr(0));
    }
}

}  // namespace desktop
