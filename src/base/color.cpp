/*
 * Turns hexadecimal digits into a colour, checking the digits first and their count second.
 */
#include "base/color.h"

#include "base/text.h"

std::optional<Color> ParseHexColor(std::string_view digits) {
    const std::optional<uint64_t> value = TryParseHex(digits);
    if (!value) return std::nullopt;
    if (digits.size() == 6) return Color::Hex(*value);
    // "ff000080" gives red ff0000 with alpha 128 / 255, about 0.5.
    if (digits.size() == 8) return Color::Hex(*value >> 8, (*value & 0xFF) / 255.0f);
    return std::nullopt;
}
