/*
 * Splits text into lines of words and options, nests them by indentation, and converts their text
 * to values on demand. ParseLines builds the tree; a line's operators then hand out Fields, which
 * carry a pointer back to the line. Nothing is converted while parsing, so a malformed number is
 * reported when a recipe asks for it, by way of Line::Fail, with the file and line number.
 */
#include "bake/core/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace bake {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
    // from_chars takes no leading plus. It also stops quietly at the first character that does not
    // fit, so "3x" is refused by the check that the end was reached.
    if (text.starts_with('+')) text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

// Adds the word or option at `at` to the line, and returns where it ends.
size_t ReadToken(std::string_view text, size_t at, Line& line) {
    std::string key, value;
    bool quoted = false, wasQuoted = false;
    for (; at < text.size() && (quoted || !IsBlank(text[at])); ++at) {
        if (text[at] == '"') {
            quoted = !quoted;
            wasQuoted = true;
        } else if (text[at] == '=' && !wasQuoted && key.empty() && !value.empty()) {
            // The first = splits key from value, unless it opens the token or follows a quotation
            // mark: a=b=c gives a and b=c, while "a=b" in quotes stays one word.
            key.swap(value);
        } else {
            value += text[at];
        }
    }
    if (quoted) line.Fail("a quotation mark is not closed");
    if (key.empty()) {
        line.words.push_back(value);
    } else {
        line.options.emplace_back(key, value);
    }
    return at;
}

void ReadTokens(std::string_view text, Line& line) {
    size_t end = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (IsBlank(text[at])) continue;
        // A hash with something right after it is an ordinary token, which lets colours such as
        // #fff through.
        if (text[at] == '#' && (at + 1 == text.size() || IsBlank(text[at + 1]))) break;
        end = at = ReadToken(text, at, line);
    }
    line.text = text.substr(0, end);
}

}  // namespace

// Keeps the line's address, so the line must outlive the field and stay where it is.
Field::Field(const Line& line, std::string name, std::string text, bool present)
    : line_(&line), name_(std::move(name)), text_(std::move(text)), present_(present) {}

std::string Field::Text() const {
    if (!present_) Fail(name_ + " is missing");
    return text_;
}

float Field::Number() const {
    float value = 0;
    // from_chars accepts inf and nan, which isfinite then refuses.
    if (!ParseWhole(Text(), value) || !std::isfinite(value)) Fail(fmt::format("'{}' is not a number", text_));
    return value;
}

int Field::Integer() const {
    int value = 0;
    if (!ParseWhole(Text(), value)) Fail(fmt::format("'{}' is not a whole number", text_));
    return value;
}

std::vector<Field> Field::List(char separator) const {
    std::vector<Field> items;
    if (!present_) return items;
    for (const std::string& piece : Split(text_, separator)) items.push_back(With(piece));
    return items;
}

std::vector<float> Field::Numbers() const {
    std::vector<float> numbers;
    for (const Field& item : List()) numbers.push_back(item.Number());
    return numbers;
}

Vec2 Field::Pair() const {
    std::vector<float> n = Numbers();
    // An absent field gives no numbers and lands here as well; Text() then throws that it is
    // missing before the message is built.
    if (n.size() != 1 && n.size() != 2) Fail(fmt::format("'{}' is not x,y", Text()));
    return {n.front(), n.back()};
}

Vec3 Field::Triple() const {
    std::vector<float> n = Numbers();
    if (n.size() != 1 && n.size() != 3) Fail(fmt::format("'{}' is not x,y,z", Text()));
    // With one number all three indices are 0; with three, 3 / 2 picks index 1.
    return {n.front(), n[n.size() / 2], n.back()};
}

Color Field::HexColor() const {
    std::string digits = Text().starts_with('#') ? text_.substr(1) : "";
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    const std::optional<Color> color = ParseHexColor(digits);
    if (!color) Fail(fmt::format("'{}' is not a colour", text_));
    return *color;
}

void Field::Fail(std::string_view message) const { line_->Fail(message); }

Field Line::operator[](int word) const {
    bool present = word < std::ssize(words);
    return {*this, fmt::format("word {} after '{}'", word, Keyword()), present ? words[word] : "", present};
}

Field Line::operator[](std::string_view option) const {
    auto found = std::ranges::find_if(options, [&](const auto& entry) { return entry.first == option; });
    bool present = found != options.end();
    return {*this, fmt::format("{}=", option), present ? found->second : "", present};
}

bool Line::HasFlag(std::string_view flag) const {
    return !words.empty() && std::find(words.begin() + 1, words.end(), flag) != words.end();
}

Line Line::After(int wordCount) const {
    Line rest = *this;
    rest.words.erase(rest.words.begin(), rest.words.begin() + std::min<size_t>(wordCount, words.size()));
    return rest;
}

void Line::AllowOptions(std::string_view names) const {
    std::vector<std::string> allowed = Split(names, ' ');
    for (const auto& [key, value] : options) {
        if (std::ranges::count(allowed, key) == 0) Fail(fmt::format("unknown option '{}' (known: {})", key, names));
    }
}

void Line::Fail(std::string_view message) const {
    std::string note = usedAt.empty() ? "" : fmt::format(" (used at {})", usedAt);
    throw SourceError(fmt::format("{}:{}: error: {}{}", file, number, message, note));
}

std::vector<Line> ParseLines(std::string_view text, const std::string& file) {
    struct Level {
        size_t indent;
        std::vector<Line>* lines;
    };
    std::vector<Line> top;
    std::vector<Level> levels{{0, &top}};
    int number = 0;
    for (std::string_view row : Split(text, '\n')) {
        // Blank rows and comments count too, so the number matches the file.
        Line line{.file = file, .number = ++number};
        size_t indent = std::min(row.find_first_not_of(" \t"), row.size());
        ReadTokens(row.substr(indent), line);
        if (line.text.empty()) continue;

        // The stack holds the open levels, outermost first. Indents 0, 4, 8, 4 open two levels and
        // close one; 0, 4, 2 closes the 4 and then fails, as 2 is not 0. An indented first line
        // has no parent and fails too.
        if (indent > levels.back().indent && !levels.back().lines->empty()) {
            levels.push_back({indent, &levels.back().lines->back().children});
        }
        while (indent < levels.back().indent) levels.pop_back();
        if (indent != levels.back().indent) line.Fail("the indentation matches no line above");
        // May move the lines of this list in memory. Deeper levels, which point into them, were
        // closed above, so no pointer is left dangling.
        levels.back().lines->push_back(std::move(line));
    }
    return top;
}

}  // namespace bake
