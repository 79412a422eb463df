// Everything that the runner keeps about the player, in the file "GameSave". Everyone shares the one record and changes
// it in place; changes reach the disk when it is saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/runner_platform/save/achievements.h"
#include "game/runner_platform/save/game_progress_data.h"

namespace runner {

struct ZentavoGameSaveContainer {
    int64_t Stamp = 0;
    int64_t RDCStamp = -1;
    bool AllowedToDebug = false;
    int64_t HighScore = 0;
    int64_t CurrencyAmount = 0;
    float PlayerValue = 0;  // dollars spent
    std::optional<GameProgressData> GameSave;
    AchievementsProgressionModel AchievementsProgression;
    bool EnabledNotifications = true;
    std::optional<std::string> LanguageCode;
    float TimeZone = 0;  // hours ahead of UTC

    void MapFields(FieldMapper& field);
};

class ZentavoSaveManager {
public:
    // Read at the first call: from the file, else from its backup, else made afresh.
    static ZentavoGameSaveContainer& GameSaveContainer();
    // The container's GameSave, which is made when the file had none.
    static GameProgressData& Progress();

    // Keeps the file as it was as the backup. Nothing before the save has been asked for; a failure is logged.
    static void SaveToDisk();
    static void ResetSave();
    // Takes over the player's part of another save, and keeps this device's.
    static void UpdateGameSave(const ZentavoGameSaveContainer& gameSave);
};

}  // namespace runner
