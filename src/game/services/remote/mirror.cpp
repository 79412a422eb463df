/*
 * Describes a remote value by its two keys, its kind and an optional function, then copies it on
 * demand. Number and Text build the description, StoredAs returns a changed copy, and Copy does
 * the work. The keys are views, so the characters behind them must outlive the Mirror, as literals
 * do.
 */
#include "game/services/remote/mirror.h"

#include "engine/storage/settings.h"
#include "platform/backend.h"

Mirror Mirror::Number(std::string_view key, void (*apply)(int)) {
    Mirror mirror;
    mirror.remoteKey_ = mirror.storedKey_ = key;
    mirror.applyNumber_ = apply;
    return mirror;
}

Mirror Mirror::Text(std::string_view key, void (*apply)(const std::string&)) {
    Mirror mirror = Number(key);
    mirror.isText_ = true;
    mirror.applyText_ = apply;
    return mirror;
}

Mirror Mirror::StoredAs(std::string_view key) const {
    Mirror mirror = *this;
    mirror.storedKey_ = key;
    return mirror;
}

void Mirror::Copy() const {
    const std::string text = platform::Backend::Get().RemoteText(remoteKey_);
    // Numbers are tested as text too, which tells a missing value from a real 0.
    if (text.empty()) return;
    if (isText_) {
        Settings::SetText(storedKey_, text);
        if (applyText_) applyText_(text);
        return;
    }
    const auto number = static_cast<int>(platform::Backend::Get().RemoteInteger(remoteKey_));
    // Stored first, so that `apply` finds the new value in the settings.
    Settings::SetInt(storedKey_, number);
    if (applyNumber_) applyNumber_(number);
}

void Mirror::CopyAll(std::initializer_list<Mirror> mirrors) {
    for (const Mirror& mirror : mirrors) mirror.Copy();
}
