// Texts and numbers as texts. All text is UTF-8, lengths count characters, and nothing here depends on the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// Text or data that does not have the form that was asked for: a number, a date, JSON, Base64, an archive and so on.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// ---- Writing

// The shortest text that reads back as the same value: "60", "0.1", "1E-05".
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view text) { return std::string(text); }

// Booleans are "True" and "False", and enumerations their numbers.
template <class T>
    requires std::integral<T> || std::is_enum_v<T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(value));
    } else {
        return std::to_string(value);
    }
}

// One argument of Format: a number, or anything else that has a ToText.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::floating_point<T>) {
            value_ = value;
        } else if constexpr (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) {
            value_ = static_cast<int64_t>(value);
        } else {
            value_ = ToText(value);
        }
    }

    std::string Write(std::string_view style) const;

private:
    std::variant<int64_t, float, double, std::string> value_;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills a pattern known only at run time: Format("{0}:{1:00}", 3, 7) is "3:07". "{{" and "}}" are braces.
// Number styles: "000" and "0.0" (least digits, exact decimals), "0.##" (most decimals), "d2", "F1", "X6" and "x2".
// Throws FormatError for a malformed pattern or a missing argument.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

// ToText(7, "000") is "007".
template <class T>
    requires std::is_arithmetic_v<T>
std::string ToText(T number, std::string_view style) {
    return FormatArgument(number).Write(style);
}

// Concat("level ", 3, " of ", 7.5f).
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    ((text += ToText(pieces)), ...);
    return text;
}

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string text;
    bool first = true;
    for (const auto& item : items) {
        if (!std::exchange(first, false)) text += separator;
        text += ToText(item);
    }
    return text;
}

// ---- Parsing. The whole field must be one value in range; only blanks around it and a sign are allowed besides.

std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);
// Digits only, with no prefix.
std::optional<uint64_t> TryParseHex(std::string_view text);

// These throw FormatError.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

// ---- Cutting and searching

// Keeps empty fields, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
inline std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);
inline std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    return SplitNonEmpty(text, {&separator, 1});
}
// Lines end at LF, CR or CR LF. An ending at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

inline constexpr std::string_view kBlanks = " \t\n\v\f\r";
std::string Trim(std::string_view text, std::string_view unwanted = kBlanks);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// ---- Characters. A byte that is not valid UTF-8 counts as one character, U+FFFD.

int CharacterCount(std::string_view text);
// Up to `count` characters from character `first` on; all the rest when `count` is negative.
std::string Substring(std::string_view text, int first, int count = -1);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A file's content as UTF-8: drops a byte-order mark, and converts when the mark names UTF-16 or UTF-32.
std::string DecodeText(std::string_view content);

// For a value inside a web address: every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
// A "%" without two hexadecimal digits after it stays.
std::string PercentDecode(std::string_view text);
