/*
 * Holds the one save record in memory and moves it between there and two files, the save and its
 * backup. The first request reads the save, falls back to the backup, and otherwise builds a fresh
 * record and writes it at once. From then on callers change the record through references, and
 * SaveToDisk first copies the present file to the backup and then writes the new one. The record
 * is dropped at shutdown, so changes must be saved before that.
 */
#include "game/runner_platform/save/zentavo_save_manager.h"

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/record.h"
#include "base/text.h"
#include "engine/scene/frame.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/storage/file_manager.h"

namespace runner {
namespace {

constexpr auto kSaveName = "GameSave.json";
constexpr auto kBackupName = "GameSave_old.json";

// Read at the first use in each run of the game; what it changed since the last save goes with it at the end.
std::optional<ZentavoGameSaveContainer> loaded;
const FrameTask kForgetTheSave(FramePhase::ShutDown, [] { loaded.reset(); });

// A file that exists but can't be opened is treated like a missing one here, so that ReadOrRestore
// goes on to the backup instead of failing.
std::optional<ZentavoGameSaveContainer> ReadSave(const std::string& name) try {
    return FileManager::GetJSONObject<ZentavoGameSaveContainer>(name);
} catch (const FileError& error) {
    Log::Warning(error.what());
    return std::nullopt;
}

// Both files are replaced whole, through a temporary file, so a crash halfway leaves the old one.
bool CopyStored(const std::string& from, const std::string& to) {
    // The stored bytes are copied as they are, without decrypting or parsing them. A missing
    // source gives false.
    const std::optional<std::string> content = TryReadFile(FileManager::StoredPath(from));
    return content && ReplaceFile(FileManager::StoredPath(to), *content);
}

std::optional<ZentavoGameSaveContainer> ReadOrRestore() {
    // Both tests must come before the reads: a damaged file is set aside while it is read, and
    // would afterwards look as if it had been missing.
    const bool mainExisted = FileExists(FileManager::StoredPath(kSaveName));
    const bool backupExisted = FileExists(FileManager::StoredPath(kBackupName));
    if (std::optional<ZentavoGameSaveContainer> save = ReadSave(kSaveName)) return save;
    std::optional<ZentavoGameSaveContainer> backup = ReadSave(kBackupName);
    // The messages show the names on disk, "GameSave.wtf" and "GameSave_old.wtf", rather than the
    // ".json" names used in the code.
    const std::string main = FileManager::StoredPath(kSaveName).filename().string();
    const std::string old = FileManager::StoredPath(kBackupName).filename().string();
    if (backup) {
        Log::Warning(Concat("The runner's save ", main, mainExisted ? " cannot be read" : " is missing",
                            ", so it is restored from ", old));
        AnalyticsManager::TrackErrorEvent("SaveRestoredFromBackup",
                                          mainExisted ? "Save File corrupt" : "Save File missing");
        // This puts a main file back at once, without waiting for the next save. The result can be
        // ignored because the restored record is already in memory.
        CopyStored(kBackupName, kSaveName);
    } else if (mainExisted || backupExisted) {
        // When neither file existed, as on a first launch, the fresh start isn't worth a warning.
        Log::Warning(Concat("Neither the runner's save ", main, " nor its backup ", old,
                            " can be read, so a fresh save starts"));
    }
    return backup;
}

}  // namespace

void ZentavoGameSaveContainer::MapFields(FieldMapper& field) {
    field("stamp", Stamp);
    field("rdcStamp", RDCStamp);
    field("atd", AllowedToDebug);
    field("highScore", HighScore);
    field("currencyAmount", CurrencyAmount);
    field("playerValue", PlayerValue);
    field("gameSave", GameSave);
    field("achievements", AchievementsProgression);
    field("enabledNotifications", EnabledNotifications);
    field("languageCode", LanguageCode);
    field("timeZone", TimeZone);
}

ZentavoGameSaveContainer& ZentavoSaveManager::GameSaveContainer() {
    if (loaded) return *loaded;
    loaded = ReadOrRestore();
    // ResetSave fills the record before it saves, so the dereference below is valid even if the
    // disk write fails.
    if (!loaded) ResetSave();
    return *loaded;
}

GameProgressData& ZentavoSaveManager::Progress() {
    ZentavoGameSaveContainer& save = GameSaveContainer();
    if (!save.GameSave) save.GameSave.emplace();
    return *save.GameSave;
}

void ZentavoSaveManager::SaveToDisk() {
    if (!loaded) return;
    // The copy has to precede the write, or the backup would hold the new state instead of the
    // previous one. Without a main file the backup stays as it is. A failed copy is only logged,
    // and the save still goes ahead.
    if (FileExists(FileManager::StoredPath(kSaveName)) && !CopyStored(kSaveName, kBackupName)) {
        Log::Warning("Exception raised on GameSave Copy");
    }
    try {
        FileManager::SaveJSONObject(kSaveName, *loaded);
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

void ZentavoSaveManager::ResetSave() {
    // The stamp survives a reset: a loaded record with stamp 7 gives a fresh one with 7. With no
    // record, -1 stands for "none", and the fresh one keeps its default of 0.
    const int64_t stamp = loaded ? loaded->Stamp : -1;
    ZentavoGameSaveContainer fresh;
    if (stamp != -1) fresh.Stamp = stamp;
    fresh.GameSave.emplace();
    fresh.HighScore = 0;
    fresh.LanguageCode = LocalizationManager::LanguageCodeSuffix();
    // The offset is kept as a fraction of hours, so 5 hours 30 minutes become 5.5.
    fresh.TimeZone = static_cast<float>(Clock::UtcOffset().TotalHours());
    loaded = std::move(fresh);
    SaveToDisk();
}

// RDCStamp, LanguageCode and TimeZone are left out on purpose of the copy, so they keep this
// device's values. A field added to the container must be listed here if it is to be taken over.
void ZentavoSaveManager::UpdateGameSave(const ZentavoGameSaveContainer& gameSave) {
    ZentavoGameSaveContainer& save = GameSaveContainer();
    save.HighScore = gameSave.HighScore;
    save.CurrencyAmount = gameSave.CurrencyAmount;
    save.PlayerValue = gameSave.PlayerValue;
    save.GameSave = gameSave.GameSave;
    save.AchievementsProgression = gameSave.AchievementsProgression;
    save.EnabledNotifications = gameSave.EnabledNotifications;
    save.AllowedToDebug = gameSave.AllowedToDebug;
    save.Stamp = gameSave.Stamp;
    SaveToDisk();
}

}  // namespace runner
