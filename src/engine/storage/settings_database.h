// The SQLite file behind the stored settings.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "base/files.h"
#include "engine/storage/settings.h"

struct sqlite3;
struct sqlite3_stmt;

class SettingsDatabase {
public:
    using Values = std::map<std::string, Settings::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    // Thrown by every operation.
    struct Error : std::runtime_error {
        Error(const char* message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}

        // The content is at fault, as opposed to the disk, the rights or another user of the file.
        bool isDamage;
    };

    // How the file is shared while it is open.
    enum class Access {
        Shared,  // with an index of the log in a file beside it, which other processes read too
        // The index in this process's memory alone, for a disk that has no room for the index's file. Others cannot
        // open the file meanwhile.
        Exclusive,
        // For a folder that cannot be written: what was last committed is read, from the log beside it too, and
        // nothing can be saved.
        ReadOnly,
    };

    explicit SettingsDatabase(const std::filesystem::path& file, Access access = Access::Shared);

    Values Load();
    // In one transaction, stores each changed key that `values` has and deletes the others.
    void Save(const Values& values, const Keys& changed);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void OpenReadOnly(const std::filesystem::path& file);
    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void SaveRows(const Values& values, const Keys& changed);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    // Where a copy of the file and its log is read when the log's index cannot be made beside them.
    std::unique_ptr<TemporaryFolder> copy_;
};
