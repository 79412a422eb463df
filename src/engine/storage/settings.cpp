#include "engine/storage/settings.h"

#include <optional>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/frame.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings_database.h"

namespace {

struct Store {
    SettingsDatabase::Values values;
    SettingsDatabase::Keys changed;
    std::optional<SettingsDatabase> database;
    bool lastCommitFailed = false;
    int together = 0;  // the Together that live
    bool commitWaits = false;
};

// Never freed: destruction hooks that run as the process ends may still use the settings.
Store& TheStore() {
    static Store* store = new Store;
    return *store;
}

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(Settings::Find(key));
}

std::optional<SettingsDatabase::Error> TryLoad(const std::filesystem::path& file, SettingsDatabase::Access access) {
    try {
        SettingsDatabase database(file, access);
        TheStore().values = database.Load();
        TheStore().database = std::move(database);
        return std::nullopt;
    } catch (const SettingsDatabase::Error& error) {
        return error;
    }
}

// A disk without room for the log's index, or a folder that cannot be written, still lets the stored settings be
// read, so that the player finds what they had rather than a new game. The first error is the one that tells why.
std::optional<SettingsDatabase::Error> TryLoad(const std::filesystem::path& file) {
    using Access = SettingsDatabase::Access;
    // SQLite takes a file shorter than its header for a new database, and would write over it.
    constexpr uintmax_t kHeaderBytes = 100;
    std::error_code unknown;
    if (const uintmax_t size = std::filesystem::file_size(file, unknown); !unknown && size < kHeaderBytes) {
        return SettingsDatabase::Error(Concat(file.string(), " is cut short at ", size, " bytes").c_str(), true);
    }
    const std::optional<SettingsDatabase::Error> error = TryLoad(file, Access::Shared);
    if (!error || error->isDamage || !FileExists(file)) return error;
    if (!TryLoad(file, Access::Exclusive)) {
        Log::Warning(Concat("The stored settings are open without the index beside them, which cannot be written: ",
                            error->what()));
        return std::nullopt;
    }
    if (!TryLoad(file, Access::ReadOnly)) {
        Log::Error(Concat("Settings will not be kept. Cannot open ", file.string(), " for writing: ", error->what(),
                          "; the stored settings are read as they are"));
        return std::nullopt;
    }
    return error;
}

bool SetDatabaseAside(const std::filesystem::path& file) {
    auto aside = SetAside(file);
    if (!aside) return false;
    // Its log belongs with it, and must not be played into the fresh database.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code mayBeMissing;
        std::filesystem::rename(file.string() + suffix, aside->string() + suffix, mayBeMissing);
    }
    Log::Warning("The stored settings were damaged, and have been set aside as " + aside->string());
    return true;
}

// Last in their phases, to take in what the other tasks store.
constexpr int kLast = 1000;
const FrameTask kCommitEachFrame(FramePhase::End, Settings::Commit, kLast);
const FrameTask kCommitAtQuit(FramePhase::ShutDown, Settings::Commit, kLast);

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string Settings::GetText(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

const Settings::Value* Settings::Find(std::string_view key) {
    auto found = TheStore().values.find(key);
    return found == TheStore().values.end() ? nullptr : &found->second;
}

void Settings::Set(std::string_view key, Value value) {
    if (const Value* held = Find(key); held && *held == value) return;
    TheStore().changed.emplace(key);
    TheStore().values.insert_or_assign(std::string(key), std::move(value));
}

void Settings::Delete(std::string_view key) {
    if (!Has(key)) return;
    TheStore().values.erase(*TheStore().changed.emplace(key).first);
}

void Settings::DeleteAll() {
    for (const std::string& key : Keys()) Delete(key);
}

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : TheStore().values) keys.push_back(entry.first);
    return keys;
}

void Settings::Open() { Open(Paths::Data() / "settings.db"); }

void Settings::Open(const std::filesystem::path& file) {
    Close();
    auto error = TryLoad(file);
    if (error && error->isDamage && SetDatabaseAside(file)) error = TryLoad(file);
    if (error) Log::Error(Concat("Settings will not be kept. Cannot open ", file.string(), ": ", error->what()));
}

void Settings::Commit() {
    Store& store = TheStore();
    if (store.together > 0) {
        store.commitWaits = true;
        return;
    }
    if (store.changed.empty() || !store.database) return;
    try {
        store.database->Save(store.values, store.changed);
        store.changed.clear();
        store.lastCommitFailed = false;
    } catch (const SettingsDatabase::Error& error) {
        if (!store.lastCommitFailed) Log::Error(Concat("Cannot store the settings: ", error.what()));
        store.lastCommitFailed = true;
    }
}

Settings::Together::Together() { ++TheStore().together; }

Settings::Together::~Together() {
    Store& store = TheStore();
    if (--store.together == 0 && std::exchange(store.commitWaits, false)) Commit();
}

void Settings::Close() {
    Commit();
    TheStore() = {};
}
