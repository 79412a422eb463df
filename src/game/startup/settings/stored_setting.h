// A named setting with its key and default: read it with `kMusic()`, and write it with `kMusic.Set(false)`.
#pragma once

#include <string_view>

enum class StoredIn {
    Plain,      // written even while Pref::DontSave is set
    Pref,       // plain, through Pref
    Scrambled,  // through PlayerPrefsBase
};

struct StoredInt {
    std::string_view key;
    int fallback = 0;
    StoredIn store = StoredIn::Plain;

    int operator()() const;
    void Set(int value) const;
};

// On only when the stored number is exactly 1.
struct StoredSwitch {
    std::string_view key;
    bool fallback = false;
    StoredIn store = StoredIn::Plain;

    bool operator()() const { return StoredInt{key, fallback, store}() == 1; }
    void Set(bool on) const { StoredInt{key, fallback, store}.Set(on); }
};
