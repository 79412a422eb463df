// Turns a text into glyphs, lines and quads. Lengths are in ems unless a font size is given.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/text_style.h"
#include "engine/ui/vertex_buffer.h"

namespace ui {

struct Glyph;

class Paragraph {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    struct Line {
        size_t begin = 0, end = 0;  // of the letters
        float width = 0;
    };
    struct Lines {
        std::vector<Line> lines;
        Vec2 size{0, 0};
        bool splitsWord = false;
        bool endsInEllipsis = false;  // the last line stops short of the text's end, and says so
    };

    Paragraph() = default;
    Paragraph(std::string_view text, bool readsTags);

    std::string PlainText() const;
    Lines Break(float width, float lineSpacing) const;
    // The first `kept` of the lines, the last of which ends in an ellipsis within the width: at the end of a word
    // where one fits, else after as many letters as leave it room.
    Lines Cut(const Lines& all, size_t kept, float width, float lineSpacing) const;
    // The height of so many lines, in ems.
    static float Height(size_t lines, float lineSpacing);
    // Aligns the lines in the box. All outlines come before all letters, so that no outline covers a neighbour.
    void AddTo(VertexBuffer& buffer, const Lines& lines, const TextStyle& style, const Rect& box) const;

private:
    struct Letter {
        const Glyph* glyph = nullptr;
        float kerning = 0;  // against the letter before
        std::optional<Color> color;
    };
    struct PlacedLetter {
        const Letter* letter;
        Vec2 origin;
    };

    Line NextLine(size_t begin, float width, bool& splitsWord) const;
    float WidthOf(size_t begin, size_t end) const;
    std::vector<const Letter*> InReadingDirection(const Line& line) const;
    std::vector<PlacedLetter> Place(const Lines& lines, const TextStyle& style, const Rect& box) const;

    std::vector<Letter> letters_;
    Letter ellipsis_;
};

}  // namespace ui
