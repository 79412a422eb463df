/*
 * Keeps one copy of the player's settings in memory and mirrors it to settings.json through
 * FileManager. CurrentSettings fills the copy at the first use; callers change it through the
 * returned reference and then call SaveSettings. The shutdown task empties it, so the next use
 * reads the file again.
 */
#include "game/runner_platform/storage/user_settings.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/scene/frame.h"
#include "game/runner_platform/storage/file_manager.h"

namespace runner {
namespace {

constexpr auto kFileName = "settings.json";

// Read at the first use in each run of the game.
std::optional<SettingModel> current;
const FrameTask kForgetTheSettings(FramePhase::ShutDown, [] { current.reset(); });

std::optional<SettingModel> StoredSettings() try {
    return FileManager::GetJSONObject<SettingModel>(kFileName);
} catch (const FileError& error) {
    Log::Warning(error.what());
    return std::nullopt;
}

}  // namespace

// These names are the keys in the stored file; renaming one loses what players saved under it.
void SettingModel::MapFields(FieldMapper& field) {
    field("sfxActive", SfxActive);
    field("musicActive", MusicActive);
    field("locale", Locale);
    field("lastTimeAskedForNotifs", LastTimeAskedForNotifs);
    field("requestStatus", RequestStatus);
}

SettingModel& UserSettings::CurrentSettings() {
    if (!current) current = StoredSettings().value_or(SettingModel());
    return *current;
}

bool UserSettings::SaveSettings() try {
    // With nothing read yet there is nothing to write, which counts as success.
    if (current) FileManager::SaveJSONObject(kFileName, *current);
    return true;
} catch (const FileError& error) {
    Log::Error(error.what());
    return false;
}

void UserSettings::OverrideSettings(SettingModel settings) {
    current = std::move(settings);
    SaveSettings();
}

}  // namespace runner
