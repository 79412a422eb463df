#include "game/runner_platform/storage/user_settings.h"

#include "game/runner_platform/storage/file_manager.h"

namespace runner {
namespace {

constexpr auto kFileName = "settings.json";

std::optional<SettingModel> current;

}  // namespace

void SettingModel::MapFields(FieldMapper& field) {
    field("sfxActive", SfxActive);
    field("musicActive", MusicActive);
    field("locale", Locale);
    field("lastTimeAskedForNotifs", LastTimeAskedForNotifs);
    field("requestStatus", RequestStatus);
}

SettingModel& UserSettings::CurrentSettings() {
    if (!current) current = FileManager::GetJSONObject<SettingModel>(kFileName).value_or(SettingModel());
    return *current;
}

void UserSettings::SaveSettings() {
    if (current) FileManager::SaveJSONObject(kFileName, *current);
}

void UserSettings::OverrideSettings(SettingModel settings) {
    current = std::move(settings);
    SaveSettings();
}

}  // namespace runner
