/*
 * Routes a setting's reads and writes to the store that it names.
 */
#include "game/startup/settings/stored_setting.h"

#include "engine/storage/settings.h"
#include "game/startup/settings/player_prefs_base.h"
#include "game/startup/settings/pref.h"

int StoredInt::operator()() const {
    if (store == StoredIn::Scrambled) return PlayerPrefsBase::Instance().getInt(key, fallback);
    // Pref needs no case of its own, since Pref::GetInt reads the same Settings entry; only its
    // writes differ.
    return Settings::GetInt(key, fallback);
}

void StoredInt::Set(int value) const {
    switch (store) {
        case StoredIn::Plain: return Settings::SetInt(key, value);
        case StoredIn::Pref: return Pref::SetInt(key, value);
        case StoredIn::Scrambled: return PlayerPrefsBase::Instance().setInt(key, value);
    }
}
