// A stored setting that holds Unix milliseconds. They are kept as text, since a stored number has only 32 bits.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/text.h"
#include "engine/storage/settings.h"

struct StoredTime {
    std::string_view key;

    // 0 when it is missing or no number.
    int64_t operator()() const { return TryParseLong(Settings::GetText(key)).value_or(0); }
    void Set(int64_t milliseconds) const { Settings::SetText(key, ToText(milliseconds)); }
};
