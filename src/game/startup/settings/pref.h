// Plain stored settings, with one switch that suspends all writing.
#pragma once

#include <string>
#include <string_view>

class Pref {
public:
    // While set, nothing is written or deleted. Reading still works. It ends as the game shuts down.
    static inline bool DontSave = false;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // Whole records; include pref_objects.h to use these. GetObj throws FormatError for a text that does not parse.
    template <class T>
    static T GetObj(std::string_view key);
    template <class T>
    static void SetObj(std::string_view key, const T& obj);
    // Whether this install keeps its records as XML, as all that were made by version 132 or earlier do, or as JSON.
    static bool StoresXml();
};
