// The stored settings: whole numbers, decimals and texts under text keys. They live in memory, and what changed is
// committed to a database once a frame and at quit. Until Open is called nothing is stored, which suits unit tests.
// Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Settings {
public:
    using Value = std::variant<int, float, std::string>;

    // A key that holds another kind of value reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = "");

    // Setting the value that a key already has costs no write.
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    static bool Has(std::string_view key) { return Find(key) != nullptr; }
    static void Delete(std::string_view key);
    static void DeleteAll();

    // For tools. The keys are sorted.
    static const Value* Find(std::string_view key);
    static void Set(std::string_view key, Value value);
    static std::vector<std::string> Keys();

    // Replaces what is in memory by the database in the data folder, or by the given one. A damaged database is set
    // aside and a fresh one begun; with one that cannot be opened at all, the settings last for this run only.
    static void Open();
    static void Open(const std::filesystem::path& file);
    // Writes all changes or none. After a failure, which is logged once, they are kept for the next commit.
    static void Commit();
    // While one lives, a commit that is asked for waits until the last one ends, so that what one deed changes, such
    // as a purchase and all that it gives, reaches the database at once or not at all.
    class Together {
    public:
        Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
        ~Together();
    };
    // Commits, and forgets everything.
    static void Close();
};
