/*
 * Turns keys and raw texts into what the player reads. Expand looks a key up in localizer_ and
 * replaces each "$word" in the text it finds with that word's own expansion, calling itself for
 * every nested reference. Fill then puts arguments into numbered placeholders, both for references
 * inside the table and for the formatting methods, which translate the pattern first and fill it
 * afterwards. PrettyPrint takes the translated element names from ElementColors and wraps their
 * whole-word occurrences in colour tags by way of ColorWord.
 */
#include "base/text.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/utils/value_utils.h"

namespace runner {
namespace {

// Deeper than any real table goes; it ends a cycle of references.
constexpr int kDeepestReference = 8;

// Expand applies these in order to a finished text. The first turns a backslash followed by an "n"
// into a real line break. The no-break spaces keep a "?", "!" or ":" on the same line as the word
// before it.
constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
    {"\\n", "\n"}, {" ?", "\u00A0?"}, {" !", "\u00A0!"}, {" :", "\u00A0:"}, {"&nbsp;", "\u00A0"},
};

constexpr std::pair<const char*, const char*> kElements[] = {
    {"element_wood", "00FF00"},   {"element_fire", "FF0000"},  {"element_water", "00CDE8"},
    {"element_shadow", "FF00FF"}, {"element_light", "FFFF00"},
};

// The word after a '$' ends at the first character outside this set, so "$gold_coin." refers to
// "gold_coin" and the full stop stays in the text.
constexpr std::string_view kKeyCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

bool IsLetterOrDigit(char32_t character) {
    const std::string text = EncodeUtf8(character);
    // A letter is a character whose upper and lower case differ, so characters of scripts without
    // case do not count. ß is named because simple case mapping leaves it unchanged.
    return (character >= '0' && character <= '9') || character == U'ß' || ToUpper(text) != ToLower(text);
}

// A placeholder without an argument stays as it is.
std::string Fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t close = pattern[at] == '{' ? pattern.find('}', at) : pattern.npos;
        // An unclosed brace or a content that is no number gives -1. Only the '{' is then copied
        // and the scan goes on right behind it, so a valid placeholder further on is still found.
        const int index = close == pattern.npos ? -1 : TryParseInt(pattern.substr(at + 1, close - at - 1)).value_or(-1);
        if (index < 0 || index >= std::ssize(args)) {
            text += pattern[at];
            continue;
        }
        text += args[index];
        // Moves to the closing brace, which the loop's own step then passes. The argument is not
        // scanned again, so braces inside it stay as text: "{0} of {1}" with "3" and "5" becomes
        // "3 of 5".
        at = close;
    }
    return text;
}

// Takes "{a,b}" off the front of the text, if it is there.
std::vector<std::string> TakeArguments(std::string_view& rest) {
    if (!rest.starts_with('{')) return {};
    // Without a closing brace, the whole remainder counts as arguments.
    const size_t close = std::min(rest.find('}'), rest.size());
    std::vector<std::string> args = Split(ReplaceAll(rest.substr(1, close - 1), ";", ","), ',');
    // Splitting "{}" leaves one empty piece, which means no arguments; likewise "{a,}" gives just
    // "a". For "{3;5} left" the result is "3" and "5", and the text goes on with " left".
    if (args.back().empty()) args.pop_back();
    rest.remove_prefix(std::min(close + 1, rest.size()));
    return args;
}

std::string ColorWord(std::string_view text, std::string_view word, std::string_view hex) {
    // The search runs on whole characters, not UTF-8 bytes, so that the neighbours tested below
    // are complete letters.
    const std::u32string plain = DecodeUtf8(word);
    const std::u32string colored = DecodeUtf8(Concat("<color=#", hex, ">", word, "</color>"));
    std::u32string result = DecodeUtf8(text);
    for (size_t at = result.find(plain); !plain.empty() && at != result.npos; at = result.find(plain, at)) {
        const size_t end = at + plain.size();
        const bool whole =
            (at == 0 || !IsLetterOrDigit(result[at - 1])) && (end == result.size() || !IsLetterOrDigit(result[end]));
        if (whole) result.replace(at, plain.size(), colored);
        // Skips the inserted tag, or else the word inside it would be found again without end. In
        // "fireball fire", the match at 0 is followed by a "b" and is passed over by one step; the
        // match at 9 is coloured.
        at += whole ? colored.size() : 1;
    }
    return EncodeUtf8(result);
}

}  // namespace

std::string LocalizationManager::Expand(std::string_view key, int depth) const {
    // Table keys have to be lower case to be found. At the depth limit the lookup is skipped, and
    // the word then stands for itself; having no '$' in it, it ends the recursion.
    const std::string* entry = depth < kDeepestReference ? FindIn(localizer_, ToLower(key)) : nullptr;
    // What is not in the table is treated as text itself, so references inside it are still
    // expanded.
    std::string_view rest = entry ? *entry : key;
    std::string text;
    for (size_t mark = rest.find('$'); mark != rest.npos; mark = rest.find('$')) {
        text += rest.substr(0, mark);
        rest.remove_prefix(mark + 1);
        const std::string_view word = rest.substr(0, rest.find_first_not_of(kKeyCharacters));
        rest.remove_prefix(word.size());
        // A '$' with no word behind it stays. If "coins" is "{0} coins", then "Cost: $coins{5}!"
        // becomes "Cost: 5 coins!". The word views the underlying text and not rest, so it stays
        // valid while TakeArguments shortens rest.
        text += word.empty() ? "$" : Fill(Expand(word, depth + 1), TakeArguments(rest));
    }
    text += rest;
    for (const auto& [from, to] : kReplacements) text = ReplaceAll(text, from, to);
    return text;
}

std::vector<std::string> LocalizationManager::Localize(const std::vector<std::string>& text) const {
    std::vector<std::string> translated;
    for (const std::string& key : text) translated.push_back(Localize(key));
    return translated;
}

std::string LocalizationManager::Localize(std::string_view text, int64_t amount) const {
    // Zero and negative amounts take the singular, as 1 does.
    return amount > 1 ? LocalizePlural(text) : Localize(text);
}

std::string LocalizationManager::LocalizePlural(std::string_view key) const {
    // For "Coin" this looks up "coin_plural"; without such an entry, the translated singular gets
    // an "s".
    return ValueOr(localizer_, ToLower(key) + "_plural", Localize(key) + "s");
}

std::string LocalizationManager::Format(std::string_view key, const std::vector<std::string>& args) const {
    // The arguments are keys here and are translated before they go in; FormatVerbatim inserts
    // them as they are.
    return FormatVerbatim(key, Localize(args));
}

std::string LocalizationManager::FormatVerbatim(std::string_view key, const std::vector<std::string>& args) const {
    return Fill(Localize(key), args);
}

// Shows the largest unit that is above zero and the next one below it. One day and five hours in
// the long form fills "time_dh" with the texts of "long_time_day" and "long_time_hours". The short
// form has one key per unit, without a plural.
std::string LocalizationManager::LocalizeTime(TimeSpan span, bool shortTime, bool lowPrecision) const {
    auto amount = [&](int count, std::string_view unit) {
        const std::string key =
            shortTime ? Concat("short_time_", unit) : Concat("long_time_", unit, count < 2 ? "" : "s");
        return FormatVerbatim(key, {ToText(count)});
    };
    auto ifAny = [&](int count, std::string_view unit) { return count > 0 ? amount(count, unit) : ""; };
    auto layOut = [&](std::string_view key, std::string first, std::string second) {
        // Trimming removes the space that an empty second part leaves at the end.
        return Trim(FormatVerbatim(key, {std::move(first), std::move(second)}));
    };

    if (span.Days() > 0) return layOut("time_dh", amount(span.Days(), "day"), ifAny(span.Hours(), "hour"));
    if (span.Hours() > 0) return layOut("time_hm", amount(span.Hours(), "hour"), ifAny(span.Minutes(), "min"));
    if (span.Minutes() > 0)
        return layOut("time_ms", amount(span.Minutes(), "min"), ifAny(lowPrecision ? 0 : span.Seconds(), "sec"));
    // Under a minute the seconds stand first and alone, and 0 is still shown. A negative seconds
    // part leaves both places empty.
    return layOut("time_ms", span.Seconds() < 0 ? "" : amount(span.Seconds(), "sec"), "");
}

OrderedMap<std::string, std::string> LocalizationManager::ElementColors() const {
    OrderedMap<std::string, std::string> colors;
    for (const auto& [key, hex] : kElements) {
        const std::string word = Localize(key);
        colors[word] = hex;
        // ColorWord minds upper and lower case, so the word is also listed with a capital for the
        // start of a sentence: "wood" brings "Wood" with the same colour.
        if (CharacterCount(word) >= 2) colors[ToUpper(Substring(word, 0, 1)) + Substring(word, 1)] = hex;
    }
    return colors;
}

std::string LocalizationManager::PrettyPrint(std::string text, float mulColor, float addcolor) const {
    auto adjust = [&](float channel) { return Clamp01(channel * mulColor + addcolor); };
    for (auto [word, hex] : ElementColors()) {
        if (mulColor != 1 || addcolor != 0) {
            const Color own = ZentavoUtils::ParseColor(hex);
            // Each channel is scaled, shifted and held within 0 to 1. With 0.5 and 0.25, FF0000
            // becomes 0.75, 0.25, 0.25. The loop holds copies, so hex may be overwritten.
            hex = ZentavoUtils::RGBToHex({adjust(own.r), adjust(own.g), adjust(own.b)});
        }
        text = ColorWord(text, word, hex);
    }
    return text;
}

std::string LocalizationManager::AutoCaps(std::string_view input) {
    std::string text;
    bool startsWord = true;
    for (char32_t character : DecodeUtf8(input)) {
        text += startsWord ? ToUpper(EncodeUtf8(character)) : EncodeUtf8(character);
        // Anything but a letter or digit starts a new word: "fire-ball 2go" becomes "Fire-Ball
        // 2go", since the digit already opened its word.
        startsWord = !IsLetterOrDigit(character);
    }
    return text;
}

}  // namespace runner
