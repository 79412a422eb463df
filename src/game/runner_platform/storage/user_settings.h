// The player's settings in the runner, kept in a file of their own.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"

class FieldMapper;

namespace runner {

enum class RequestNotificationsStatus { NeverAsked, AnsweredNo, AnsweredYes };

struct SettingModel {
    bool SfxActive = true;
    bool MusicActive = true;
    std::optional<std::string> Locale;  // none: follow the device
    DateTime LastTimeAskedForNotifs;
    RequestNotificationsStatus RequestStatus = RequestNotificationsStatus::NeverAsked;

    void MapFields(FieldMapper& field);
};

class UserSettings {
public:
    // Read at the first call; without a readable file, these are the defaults.
    static SettingModel& CurrentSettings();
    // A switch flipped on a full or locked disk still holds until the runner closes, so a failure is only logged.
    static bool SaveSettings();
    static void OverrideSettings(SettingModel settings);
    static void ResetSave() { OverrideSettings({}); }
};

}  // namespace runner
