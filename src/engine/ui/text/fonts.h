// The game's fonts as one: each piece of text is taken from the first font that has it. Lengths are in ems.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace ui {

// What is drawn as one picture: a letter with its accents, an emoji, or a word of a script whose letters join.
struct Glyph {
    std::u32string characters;
    int face = 0;
    float advance = 0;
    bool isEmoji = false;
    bool isRightToLeft = false;
    bool allowsBreakBefore = false;  // in scripts that put no spaces between words
    bool allowsBreakAfter = false;

    bool IsSpace() const { return characters == U" "; }
    bool IsLineBreak() const { return characters == U"\n"; }
};

struct GlyphPicture {
    Bitmap pixels;  // a letter is white
    Vec2 origin;    // where the pen stands on the baseline, in pixels
    float pixelsPerEm = 0;
    float extraWeight = 0;  // how far its strokes should be widened on each side, to match the other fonts
};

class Fonts {
public:
    // Letters are drawn at this size, emoji at their own.
    static constexpr int kPixelsPerEm = 96;

    // Takes the first glyph off a text that is not empty. Glyphs last as long as the program.
    static const Glyph& TakeGlyph(std::u32string_view& text);
    static float Kerning(const Glyph& left, const Glyph& right);
    static GlyphPicture Draw(const Glyph& glyph);
};

}  // namespace ui
