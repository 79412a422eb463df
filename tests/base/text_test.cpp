/*
 * Checks the text helpers: filling patterns, parsing numbers, splitting, working on characters and
 * decoding bytes. Mostly each case is a literal input beside its literal result, with malformed
 * input next to the good.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>

#include "base/random.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Text, FillsPatterns) {
    enum class Mode { First, Second };
    // Some results are easy to misjudge: -0.04 rounded to one decimal gives "0.0" without a minus
    // sign, the zeros in a pattern are a minimum width so 123 stays whole under "00", and braces
    // inside an argument are not filled again.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}-{0}-{1}", "a", std::string("b")), "b-a-b"},
        {Format("{0} {1} {2} {3} {4}", true, false, 'x', Mode::Second, uint8_t{200}), "True False x 1 200"},
        {Format("{{{0}}} {{0}}", 5), "{5} {0}"},
        {Format("{0}", "{1}"), "{1}"},
        {Format("{0},{1:000}", 1234, 7), "1234,007"},
        {Format("{0:00} {1:00} {2:00}", -7, 123, 0), "-07 123 00"},
        {Format("{0}:{1:d2}", 0, 5), "0:05"},
        {Format("{0:0.0} {1:0.0} {2:0.0} {3:0.0}", 2.0f, 9.96, 3, -0.04f), "2.0 10.0 3.0 0.0"},
        {Format("{0:0.} {1:00} {2:0.##} {3:0.##}", 41.6f, 5.2f, 1.5, 100.0), "42 05 1.5 100"},
        {Format("{0:X6} {1:x2} {2:F1}", 0xFF7F, 10, 0.26), "00FF7F 0a 0.3"},
        {Format("{0} {1} {2} {3}", 60.0f, 0.1f, 0.1 + 0.2, 1e-5f), "60 0.1 0.30000000000000004 1E-05"},
        {Format("{0:00}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Join(std::vector<std::string>{"", "a", ""}, ","), ",a,"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

    // Only one argument is passed, so {1} is already out of range.
    for (const char* bad : {"{1}", "{-1}", "{}", "{0", "0}", "{a}", "{0:q}"}) {
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
    }
}

TEST(Text, FloatsReadBackExactly) {
    RandomGenerator random(1);
    for (int i = 0; i < 5000; ++i) {
        // Random bits reach tiny, huge and infinite values alike. NaN is skipped because it never
        // equals itself.
        float value = std::bit_cast<float>(static_cast<uint32_t>(random.Bits()));
        if (!std::isnan(value)) ASSERT_EQ(ParseFloat(ToText(value)), value);
    }
    EXPECT_EQ(ParseFloat(ToText(-INFINITY)), -INFINITY);
}

TEST(Text, ParsesOnlyWholeFields) {
    EXPECT_EQ(TryParseInt(" +42\r"), 42);
    EXPECT_EQ(TryParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(TryParseLong("2147483648"), 2147483648);
    EXPECT_EQ(TryParseFloat("-.5e1"), -5.0f);
    EXPECT_EQ(TryParseBool("tRUE"), true);
    // Eight digits fill all 32 bits, more than a signed int can hold.
    EXPECT_EQ(TryParseHex("fF000080"), 0xFF000080);

    // The last text is one more than the largest int, and must be refused instead of wrapping
    // round.
    for (const char* bad : {"", " ", "+", "+-1", "1 2", "12a", "1.0", "0x10", "2147483648"}) {
        EXPECT_EQ(TryParseInt(bad), std::nullopt) << bad;
    }
    for (const char* bad : {"", "1,5", "1.5f", "inf", "nan", "1e99", "0x1p3"}) {
        EXPECT_EQ(TryParseFloat(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(TryParseHex("+f"), std::nullopt);
    EXPECT_THROW(ParseInt("x"), FormatError);
}

TEST(Text, SplitsWithAndWithoutEmptyFields) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    // The text splits into "", "a", "" and "b:", of which the empty ones go. A single colon is no
    // separator.
    EXPECT_THAT(SplitNonEmpty("::a::::b:", "::"), ElementsAre("a", "b:"));
    EXPECT_THAT(SplitNonEmpty("", ','), IsEmpty());
    // A carriage return, a line feed or the pair ends one line, and a final line end adds no empty
    // line.
    EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    // The inserted dots must not be searched again, or the replacing would never end.
    EXPECT_EQ(ReplaceAll("a.b.", ".", ".."), "a..b..");
}

TEST(Text, CountsCutsAndCasesCharacters) {
    // The four characters take 1, 2, 3 and 4 bytes, so counting bytes would give 10.
    EXPECT_EQ(CharacterCount("aé€😀"), 4);
    EXPECT_EQ(Substring("aé€😀", 1, 2), "é€");
    EXPECT_EQ(Substring("aé€😀", 3), "😀");
    EXPECT_EQ(Substring("aé", 5, 1), "");
    EXPECT_EQ(ToUpper("éña привет 😀"), "ÉÑA ПРИВЕТ 😀");
    EXPECT_TRUE(EqualsIgnoringCase("Été", "éTÉ"));

    // A stray continuation, an overlong "/", a surrogate and a sequence cut short.
    EXPECT_EQ(DecodeUtf8("\x80|\xC0\xAF|\xED\xA0\x80|\xE2\x82"), U"�|��|���|��");
}

TEST(Text, DecodesByByteOrderMark) {
    using namespace std::string_view_literals;
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer one has to be
    // tried first.
    for (auto content :
         {"a😀"sv,
          "\xEF\xBB\xBF"
          "a😀"sv,
          "\xFF\xFE"
          "a\0\x3D\xD8\0\xDE"sv,
          "\xFE\xFF\0a\xD8\x3D\xDE\0"sv, "\xFF\xFE\0\0a\0\0\0\0\xF6\x01\0"sv, "\0\0\xFE\xFF\0\0\0a\0\x01\xF6\0"sv}) {
        EXPECT_EQ(DecodeText(content), "a😀");
    }
}

TEST(Text, EscapesValuesForAddresses) {
    EXPECT_EQ(PercentEncode("a b&é=~"), "a%20b%26%C3%A9%3D~");
    // An escape with wrong digits or cut short stays as it is.
    EXPECT_EQ(PercentDecode("%zz%c3%A9%2"), "%zzé%2");
    EXPECT_EQ(PercentDecode("a%20"), "a ");
}

}  // namespace
