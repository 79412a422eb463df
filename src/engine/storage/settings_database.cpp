#include "engine/storage/settings_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>

namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Settings::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return NAN;  // as SQLite stores it
        default: return TextAt(row, column);
    }
}

int BindAt(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int BindAt(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int BindAt(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// A file name as an address: the characters that begin its parameters or stand for others are escaped.
std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file:";
    for (char character : file.string()) {
        if (character == '%' || character == '?' || character == '#') {
            address += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        } else {
            address += character;
        }
    }
    return address;
}

}  // namespace

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file, Access access)
    : connection_(nullptr, sqlite3_close) {
    if (access == Access::ReadOnly) {
        OpenReadOnly(file);
        return;
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(result);
    // SQLite opens a file that it may not write for reading alone, and would fail only at the first commit.
    if (sqlite3_db_readonly(connection, "main") == 1) throw Error("the file cannot be written", false);
    // Before the log is first touched, or the index's file is made all the same.
    if (access == Access::Exclusive) Execute("PRAGMA locking_mode = EXCLUSIVE");
    // With a write-ahead log a commit does not wait for the disk, and still survives a crash of the game.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The value has no declared type, so each row keeps its own.
    Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

// A log left beside the file by a game that ended without closing it holds the last commits, and perhaps a checkpoint
// cut short, so the file alone may be old or even inconsistent. Without a log the file is read as it lies. With one,
// SQLite reads both in place when the log's index is there as well; when it is not and cannot be made, a copy of the
// two is read where it can.
void SettingsDatabase::OpenReadOnly(const std::filesystem::path& file) {
    const auto open = [this](const std::filesystem::path& path, const char* parameters) {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open_v2((FileAddress(path) + parameters).c_str(), &connection,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        connection_.reset(connection);
        Check(result);
    };
    const std::filesystem::path log = file.string() + "-wal";
    std::error_code missing;
    if (std::filesystem::file_size(log, missing) == 0 || missing) return open(file, "?immutable=1");
    try {
        open(file, "?mode=ro");
        Execute("PRAGMA schema_version");  // reads the log
        return;
    } catch (const Error&) {
    }
    std::filesystem::path copy;
    try {
        copy_ = std::make_unique<TemporaryFolder>();
        copy = *copy_ / file.filename();
        std::filesystem::copy_file(file, copy);
        std::filesystem::copy_file(log, copy.string() + "-wal");
    } catch (const std::exception& error) {
        throw Error(fmt::format("Cannot copy the settings to read them with their log: {}", error.what()).c_str(),
                    false);
    }
    open(copy, "?mode=ro");
}

SettingsDatabase::Values SettingsDatabase::Load() {
    Statement check = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(check.get()));
    if (std::string verdict = TextAt(check.get(), 0); verdict != "ok") throw Error(verdict.c_str(), true);

    Values values;
    Statement rows = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return values;
}

void SettingsDatabase::Save(const Values& values, const Keys& changed) {
    Execute("BEGIN IMMEDIATE");
    try {
        SaveRows(values, changed);
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsDatabase::SaveRows(const Values& values, const Keys& changed) {
    Statement store = Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    Statement remove = Prepare("DELETE FROM settings WHERE key = ?1");
    for (const std::string& key : changed) {
        auto found = values.find(key);
        sqlite3_stmt* statement = found == values.end() ? remove.get() : store.get();
        Check(BindAt(statement, 1, key));
        if (found != values.end()) {
            Check(std::visit([statement](const auto& value) { return BindAt(statement, 2, value); }, found->second));
        }
        Check(sqlite3_step(statement));
        Check(sqlite3_reset(statement));
    }
}

int SettingsDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the tables are not ours.
    bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(connection_.get()), isDamage);
}

void SettingsDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}
