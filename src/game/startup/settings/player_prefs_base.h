// Stored settings that a player might want to alter, kept under scrambled keys and as scrambled numbers. A value that
// is found under its plain key wins once, and is moved into the scrambled form.
#pragma once

#include <string>
#include <string_view>

class PlayerPrefsBase {
public:
    // Whether reading looks for the plain key.
    bool checkHas = true;

    static PlayerPrefsBase& Instance();

    // A number that has been tampered with may read as the default.
    int getInt(std::string_view key, int valdef = 0);
    void setInt(std::string_view key, int val);
    float getFloat(std::string_view key, float valdef = 0);
    void setFloat(std::string_view key, float val);
    std::string getString(std::string_view key, std::string_view valdef = "");
    void setString(std::string_view key, std::string_view val);

    // In the scrambled form only.
    bool HasKey(std::string_view key) const;
    std::string getKey(std::string_view key) const;

private:
    bool HasPlain(std::string_view key) const;
};
