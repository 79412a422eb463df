// The reader that all line-based sources share.
//
//     # A hash that stands alone starts a comment.
//     keyword word "quoted words" option=value other=1,2,3
//         a line that is indented further is a child of the line above
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/math.h"

namespace bake {

// A fault in a source. The message starts with the file and the line.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Line;

// A word or an option of a line, which may be absent. Reading it fails at that line when it is malformed, or absent
// with no fallback.
class Field {
public:
    Field(const Line& line, std::string name, std::string text, bool present = true);

    explicit operator bool() const { return present_; }

    std::string Text() const;
    float Number() const;
    int Integer() const;
    std::vector<Field> List(char separator = ',') const;  // empty when absent
    std::vector<float> Numbers() const;                   // "1,2,3"; empty when absent
    Vec2 Pair() const;                                    // "x,y", or one number for both
    Vec3 Triple() const;                                  // "x,y,z", or one number for all
    Color HexColor() const;                               // "#rgb", "#rrggbb" or "#rrggbbaa"

    std::string Text(std::string_view fallback) const { return present_ ? text_ : std::string(fallback); }
    float Number(float fallback) const { return present_ ? Number() : fallback; }
    int Integer(int fallback) const { return present_ ? Integer() : fallback; }
    Vec2 Pair(Vec2 fallback) const { return present_ ? Pair() : fallback; }
    Vec3 Triple(Vec3 fallback) const { return present_ ? Triple() : fallback; }
    // This field, or one with the given text when it is absent.
    Field Or(std::string_view fallback) const { return With(Text(fallback)); }
    // Other text that is blamed on the same line.
    Field With(std::string text) const { return {*line_, name_, std::move(text)}; }

    // The entry of a table whose `name` is this text.
    template <class Table>
    const auto& Among(const Table& table) const {
        std::string names;
        for (const auto& entry : table) {
            if (Text() == entry.name) return entry;
            names += ' ' + std::string(entry.name);
        }
        Fail(fmt::format("'{}' is not one of:{}", text_, names));
    }

    [[noreturn]] void Fail(std::string_view message) const;

private:
    const Line* line_;
    std::string name_;
    std::string text_;
    bool present_;
};

struct Line {
    std::string file;
    int number = 0;
    std::string text;  // as written, without indentation and comment
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<Line> children;
    std::string usedAt;  // for a line that came out of a definition: the "file:line" that asked for it

    std::string_view Keyword() const { return words.empty() ? std::string_view() : words.front(); }
    Field operator[](int word) const;  // 0 is the keyword
    Field operator[](std::string_view option) const;
    // Whether one of the words after the keyword is this one.
    bool HasFlag(std::string_view flag) const;
    // The same line without its first words, for a line that ends in another.
    Line After(int wordCount) const;
    // Fails on any option but these, given with blanks between them.
    void AllowOptions(std::string_view names) const;

    [[noreturn]] void Fail(std::string_view message) const;
};

// The lines that are not indented. `file` is used in messages only.
std::vector<Line> ParseLines(std::string_view text, const std::string& file);

}  // namespace bake
