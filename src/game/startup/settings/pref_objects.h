// Pref's store for whole records (see base/record.h).
#pragma once

#include "base/record.h"
#include "game/startup/settings/pref.h"

template <class T>
T Pref::GetObj(std::string_view key) {
    // The format follows the install's version, not the text itself.
    const std::string text = GetString(key);
    return StoresXml() ? FromXml<T>(text) : FromJson<T>(text);
}

template <class T>
void Pref::SetObj(std::string_view key, const T& obj) {
    // Testing here too saves building a text that SetString would drop.
    if (!DontSave) SetString(key, StoresXml() ? ToXml(obj) : ToJson(obj));
}
