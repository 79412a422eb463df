/*
 * Checks which texts the hex colour parser takes and that it answers the others with no value.
 */
#include "base/color.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(Color, ParsesSixOrEightHexDigitsAndNothingElse) {
    // Upper and lower case both count. The sign is there because general number parsers would
    // accept it, and the text has the right length.
    const std::pair<std::string_view, std::optional<Color>> cases[] = {
        {"FF8000", Color::Hex(0xFF8000)},
        {"ff800040", Color::Hex(0xFF8000, 0x40 / 255.0f)},
        {"000000ff", kBlack},
        {"F00", std::nullopt},
        {"#FF8000", std::nullopt},
        {"FF80ZZ", std::nullopt},
        {"+F8000", std::nullopt},
        {"", std::nullopt},
        {"FF800040FF", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseHexColor(text), expected) << text;
}

}  // namespace
