// Dates to text and back.

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "base/date_time.h"
#include "base/text.h"

namespace {

constexpr std::string_view kIsoDay = "yyyy-MM-dd";
constexpr std::string_view kIsoDayAndTime = "yyyy-MM-ddTHH:mm:ss";
constexpr size_t kFractionDigits = 7;
constexpr std::string_view kDigits = "0123456789";

constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kHalvesOfDay[] = {"AM", "PM"};

struct Fields {
    // The defaults fill in what a pattern leaves out, so a time alone falls on 1 January of year
    // 1. A dialHour of 0 means that no hour of the 12-hour dial was read.
    int year = 1, month = 1, day = 1, weekday = 0, hour = 0, dialHour = 0, afternoon = 0, minute = 0, second = 0;
};

// A field is written as one of its names, counted from `first`, or else with as many digits as its symbol has letters.
struct Symbol {
    std::string_view letters;
    int Fields::*field;
    std::span<const std::string_view> names = {};
    int first = 0;
};

// The first entry that matches wins, so a longer symbol must stand before one that it begins with:
// MMM before MM, and ddd before dd.
constexpr Symbol kSymbols[] = {
    {"yyyy", &Fields::year},   {"MMM", &Fields::month, kMonths, 1},
    {"MM", &Fields::month},    {"ddd", &Fields::weekday, kWeekdays},
    {"dd", &Fields::day},      {"HH", &Fields::hour},
    {"hh", &Fields::dialHour}, {"mm", &Fields::minute},
    {"ss", &Fields::second},   {"tt", &Fields::afternoon, kHalvesOfDay},
};

// One step of a pattern: a symbol, or else literal text.
struct Token {
    // The pointer leads into kSymbols and the literal into the caller's pattern, whose characters
    // must outlive the token.
    const Symbol* symbol = nullptr;
    std::string_view literal;
};

// The pattern must not be empty. Each call removes at least one character, which is what ends the
// callers' loops.
Token TakeToken(std::string_view& pattern) {
    for (const Symbol& symbol : kSymbols) {
        if (!pattern.starts_with(symbol.letters)) continue;
        pattern.remove_prefix(symbol.letters.size());
        return {.symbol = &symbol};
    }
    // A quote without a partner is literal text of one character. With a partner, 'GMT' yields GMT
    // and takes five characters off the pattern.
    size_t closingQuote = pattern[0] == '\'' ? pattern.find('\'', 1) : pattern.npos;
    bool quoted = closingQuote != pattern.npos;
    Token token{.literal = quoted ? pattern.substr(1, closingQuote - 1) : pattern.substr(0, 1)};
    pattern.remove_prefix(quoted ? closingQuote + 1 : 1);
    return token;
}

bool Skip(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

bool TakeField(std::string_view& text, const Symbol& symbol, Fields& fields) {
    for (int i = 0; i < std::ssize(symbol.names); ++i) {
        if (!Skip(text, symbol.names[i])) continue;
        // For Mar, i is 2 and first is 1, which makes month 3. A weekday has to be one of the
        // names but does not influence the date.
        fields.*symbol.field = symbol.first + i;
        return true;
    }
    // A number needs exactly as many digits as its symbol has letters: dd takes 09 but not 9.
    // Testing for digits before ParseInt also keeps signs and spaces out.
    std::string_view digits = text.substr(0, symbol.letters.size());
    bool allDigits = digits.size() == symbol.letters.size() && digits.find_first_not_of(kDigits) == digits.npos;
    if (!symbol.names.empty() || !allDigits) return false;
    fields.*symbol.field = ParseInt(digits);
    return Skip(text, digits);
}

// Whatever follows the matched part stays in `text`: TryParseDate demands that nothing does, and
// TryParseIsoDate reads the fraction and the zone from it.
std::optional<DateTime> TakeDate(std::string_view& text, std::string_view pattern) {
    Fields fields;
    while (!pattern.empty()) {
        Token token = TakeToken(pattern);
        if (!(token.symbol ? TakeField(text, *token.symbol, fields) : Skip(text, token.literal))) return std::nullopt;
    }
    if (fields.dialHour > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the half of the day is added: 12 AM gives 0, 12 PM
    // gives 12 and 3 PM gives 15.
    if (fields.dialHour > 0) fields.hour = fields.dialHour % 12 + 12 * fields.afternoon;
    try {
        return DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

TimeSpan TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    std::string digits(text.substr(1, text.find_first_not_of(kDigits, 1) - 1));
    // A dot without digits stays in the text, and InZone then refuses it as a zone.
    if (digits.empty()) return {};
    text.remove_prefix(1 + digits.size());
    // Seven digits make the text a count of ticks: 25 becomes 2500000, a quarter of a second.
    // Digits past the seventh are dropped.
    digits.resize(kFractionDigits, '0');
    return {ParseLong(digits)};
}

std::optional<DateTime> InZone(DateTime reading, std::string_view zone) {
    if (zone.empty()) return reading;
    if (zone == "Z") return reading.WithKind(DateKind::Utc);
    auto size = TryParseDate(zone.substr(1), "HH:mm");
    if (!size || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
    TimeSpan offset = zone[0] == '+' ? size->TimeOfDay() : -size->TimeOfDay();
    try {
        // The difference is the reading in UTC, so 18:30 at +02:00 becomes 16:30. Its kind is
        // still unspecified, which ToLocal takes for UTC.
        return (reading - offset).ToLocal();
    } catch (const std::out_of_range&) {
        return reading.WithKind(DateKind::Local);  // within hours of an end of the calendar, where zones mean nothing
    }
}

std::string ZoneText(DateTime date) {
    if (date.Kind() != DateKind::Local) return date.Kind() == DateKind::Utc ? "Z" : "";
    TimeSpan offset = date - date.ToUtc();
    // The sign comes from the whole span, because an offset of minus 30 minutes has 0 hours and
    // would lose it there.
    return fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

}  // namespace

std::string ToText(DateTime date, std::string_view pattern) {
    // The dial hour runs from 12 through 1 to 11: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives
    // 24 % 12 + 1 = 1.
    const Fields fields{.year = date.Year(),
                        .month = date.Month(),
                        .day = date.Day(),
                        .weekday = date.DayOfWeek(),
                        .hour = date.Hour(),
                        .dialHour = (date.Hour() + 11) % 12 + 1,
                        .afternoon = date.Hour() / 12,
                        .minute = date.Minute(),
                        .second = date.Second()};
    std::string text;
    while (!pattern.empty()) {
        auto [symbol, literal] = TakeToken(pattern);
        if (!symbol) {
            text += literal;
        } else if (symbol->names.empty()) {
            // The number of letters is the width, so year 33 under yyyy is written 0033.
            text += fmt::format("{:0{}}", fields.*symbol->field, symbol->letters.size());
        } else {
            text += symbol->names[fields.*symbol->field - symbol->first];
        }
    }
    return text;
}

std::optional<DateTime> TryParseDate(std::string_view text, std::string_view pattern) {
    auto date = TakeDate(text, pattern);
    return text.empty() ? date : std::nullopt;
}

std::string ToClockText(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string ToIsoText(DateTime date) {
    std::string fraction = fmt::format(".{:0{}}", date.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits);
    // Cuts trailing zeros, and the dot if nothing else is left: .2500000 becomes .25. For .0000000
    // the search gives npos, and npos + 1 is 0, which empties the text.
    fraction.resize(fraction.find_last_not_of(".0") + 1);
    return ToText(date, kIsoDayAndTime) + fraction + ZoneText(date);
}

std::optional<DateTime> TryParseIsoDate(std::string_view text) {
    if (text.size() == kIsoDay.size()) return TryParseDate(text, kIsoDay);
    auto date = TakeDate(text, kIsoDayAndTime);
    if (!date) return std::nullopt;
    TimeSpan fraction = TakeFraction(text);
    // The fraction is less than a second, so the sum cannot pass the last tick of the calendar.
    return InZone(*date + fraction, text);
}
