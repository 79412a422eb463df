// Numbers to text and back.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace {

// fmt finds the fewest digits that read back as the same value. ParseReal compares against the
// spellings of NaN and infinity given here, so the two must change together.
template <class Real>
std::string ShortestText(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 as well and loses its sign.
    if (value == 0) return "0";
    std::string text = fmt::to_string(value);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// How many digits a number shows on each side of its point.
struct Digits {
    // With 0, as from the style "#.##", 0.5 shows as ".5".
    size_t leastWhole = 1;
    size_t leastDecimals = 0;
    // Reals are rounded to this many decimals before LayOut drops the zeros that are not required.
    size_t mostDecimals = 0;
};

[[noreturn]] void ThrowBadStyle(std::string_view style) {
    throw FormatError(fmt::format("Unknown number style \"{}\"", style));
}

// Reads the count in styles such as "d2" or "X6"; a letter alone gives `whenAbsent`.
size_t CountAfterLetter(std::string_view style, size_t whenAbsent) {
    constexpr int kMostDigits = 99;
    if (style.size() == 1) return whenAbsent;
    auto count = TryParseInt(style.substr(1));
    // A negative count would wrap to a huge size_t, and the upper limit bounds the padding.
    if (!count || *count < 0 || *count > kMostDigits) ThrowBadStyle(style);
    return *count;
}

// The style must not be empty; both callers handle that case first. Hexadecimal styles are dealt
// with before this, as they apply to whole numbers only.
Digits ReadStyle(std::string_view style) {
    if (style[0] == 'd' || style[0] == 'D') return {.leastWhole = CountAfterLetter(style, 1)};
    if (style[0] == 'f' || style[0] == 'F') {
        size_t decimals = CountAfterLetter(style, 2);
        return {.leastDecimals = decimals, .mostDecimals = decimals};
    }
    if (style.find_first_not_of("0#.") != style.npos) ThrowBadStyle(style);
    size_t point = style.find('.');
    std::string_view decimals = point == style.npos ? "" : style.substr(point + 1);
    auto zeros = [](std::string_view part) { return static_cast<size_t>(std::count(part.begin(), part.end(), '0')); };
    // "0.0##" gives at least one whole digit, at least one decimal and at most three. A "#" before
    // the point has no effect.
    return {zeros(style.substr(0, point)), zeros(decimals), decimals.size()};
}

// `plain` is the number in fixed notation, already rounded to the most decimals that it may show.
std::string LayOut(std::string_view plain, Digits digits) {
    bool negative = plain.starts_with('-');
    if (negative) plain.remove_prefix(1);
    // A small negative number may have been rounded to "-0.00", which is shown without its minus.
    bool isZero = plain.find_first_not_of("0.") == plain.npos;

    size_t point = plain.find('.');
    std::string whole(plain.substr(0, point));
    std::string decimals(point == plain.npos ? "" : plain.substr(point + 1));
    // A lone zero counts as no digits, so that leastWhole decides whether it is shown.
    if (whole == "0") whole.clear();
    if (whole.size() < digits.leastWhole) whole.insert(0, digits.leastWhole - whole.size(), '0');
    // Cuts trailing zeros down to the least decimals, or pads up to them. For "1.50" in style
    // "0.##" the last digit other than zero is at 0, so one decimal stays: "1.5". With nothing but
    // zeros, npos + 1 wraps to 0.
    decimals.resize(std::max(digits.leastDecimals, decimals.find_last_not_of('0') + 1), '0');
    return Concat(negative && !isZero ? "-" : "", whole, decimals.empty() ? "" : ".", decimals);
}

// A style has no effect on text, nor on booleans and single characters, which FormatArgument
// stores as text.
std::string Styled(const std::string& text, std::string_view) { return text; }

std::string Styled(int64_t value, std::string_view style) {
    if (style.empty()) return ToText(value);
    // Negative numbers show their 64-bit two's complement, so -1 gives sixteen digits whatever
    // integer type it came from.
    if (style[0] == 'x') return fmt::format("{:0>{}x}", static_cast<uint64_t>(value), CountAfterLetter(style, 1));
    if (style[0] == 'X') return fmt::format("{:0>{}X}", static_cast<uint64_t>(value), CountAfterLetter(style, 1));
    return LayOut(ToText(value), ReadStyle(style));
}

std::string Styled(std::floating_point auto value, std::string_view style) {
    // NaN and infinity have no digits to lay out, so they ignore the style, even a malformed one.
    if (style.empty() || !std::isfinite(value)) return ToText(value);
    Digits digits = ReadStyle(style);
    return LayOut(fmt::format("{:.{}f}", value, digits.mostDecimals), digits);
}

// `field` is what stands between the braces: an index, and perhaps a colon and a style.
std::string FillField(std::string_view field, std::initializer_list<FormatArgument> arguments) {
    size_t colon = field.find(':');
    auto index = TryParseInt(field.substr(0, colon));
    // std::ssize is signed, which keeps the comparison with the int index free of wrapping.
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("No argument for the field {{{}}}", field));
    }
    // "{0:}" is the same as "{0}". Only the first colon divides, so further ones belong to the
    // style.
    return arguments.begin()[*index].Write(colon == field.npos ? "" : field.substr(colon + 1));
}

// Rests on std::from_chars, which ignores the locale but takes neither leading blanks nor a plus
// sign; both are removed first. Empty text, leftover characters and overflow all give nullopt.
template <class Number, class... Options>
std::optional<Number> ParseWholeField(std::string_view field, Options... options) {
    // The trimmed copy needs a name, since `text` points into it.
    std::string trimmed = Trim(field);
    std::string_view text = trimmed;
    // Without the second test "+-5" would lose its plus and pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    // std::from_chars also takes "inf", "nan" and the like in any case, which the check below
    // narrows to "NaN", "Infinity" and "-Infinity".
    auto value = ParseWholeField<Real>(text);
    // Of the many spellings of what is not a number, only our own are taken.
    if (value && !std::isfinite(*value) && Trim(text) != ToText(*value)) return std::nullopt;
    return value;
}

template <class Number>
Number Required(std::optional<Number> value, std::string_view text, std::string_view kind) {
    if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
    return *value;
}

}  // namespace

std::string ToText(float value) { return ShortestText(value); }
std::string ToText(double value) { return ShortestText(value); }

std::string FormatArgument::Write(std::string_view style) const {
    // Picks the Styled overload by the stored type, so a float keeps the short digits of a float
    // instead of those of a double.
    return std::visit([style](const auto& value) { return Styled(value, style); }, value_);
}

// Copies letters until a brace. For "{0}:{1:00}" with 3 and 7 it fills "0" with "3", copies the
// colon, then fills "1:00" with "07".
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (pattern.substr(at + 1).starts_with(letter)) {
            // A doubled brace is tested before a field, and the second one is skipped here.
            text += pattern[++at];
        } else {
            size_t end = pattern.find('}', at);
            if (letter == '}' || end == pattern.npos) throw FormatError(Concat("Unpaired brace in \"", pattern, "\""));
            text += FillField(pattern.substr(at + 1, end - at - 1), arguments);
            // Stands on the closing brace, which the loop's ++at then passes.
            at = end;
        }
    }
    return text;
}

std::optional<int> TryParseInt(std::string_view text) { return ParseWholeField<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return ParseWholeField<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<uint64_t> TryParseHex(std::string_view text) {
    // Keeps out the blanks and signs that ParseWholeField would accept, and a "0x". Empty text
    // gets past this but fails in the parse, as does a value beyond 64 bits.
    if (text.find_first_not_of("0123456789abcdefABCDEF") != text.npos) return std::nullopt;
    return ParseWholeField<uint64_t>(text, 16);
}

int ParseInt(std::string_view text) { return Required(TryParseInt(text), text, "a 32-bit whole number"); }
int64_t ParseLong(std::string_view text) { return Required(TryParseLong(text), text, "a 64-bit whole number"); }
float ParseFloat(std::string_view text) { return Required(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Required(TryParseDouble(text), text, "a number"); }
