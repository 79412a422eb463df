/*
 * Parses tagged UTF-8 into coloured, kerned letters, breaks them into lines and places them as
 * quads. The constructor fixes the letters once; lines are mere index ranges into them, so they
 * hold only for the paragraph that broke them. Break gathers lines through NextLine, Cut shortens
 * that result, and AddTo lets Place set the pen positions before it asks the atlas for each
 * picture. Widths and heights stay in ems until Place and AddTo multiply them by the font size.
 */
#include "engine/ui/text/typesetting.h"

#include "base/text.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/glyph_atlas.h"

namespace ui {
namespace {

constexpr float kLineHeight = 1.2f;
// From the top of a line. Capitals and digits then stand in the line's middle.
constexpr float kBaseline = 0.94f;
constexpr float kWidestOutline = 0.18f;
// A text that was measured for a width must not break at that width through rounding.
constexpr float kSlack = 0.002f;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"black", 0x000000}, {"blue", 0x3AA0E8},  {"cyan", 0x3FD8E8},   {"green", 0x5DBB46},
    {"grey", 0x8C8C8C},  {"lime", 0x8BE35A},  {"orange", 0xFF9433}, {"purple", 0xA566E0},
    {"red", 0xE5484D},   {"white", 0xFFFFFF}, {"yellow", 0xFFD633},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (auto [name, rgb] : kColorNames) {
        if (EqualsIgnoringCase(text, name)) return Color::Hex(rgb);
    }
    return text.starts_with('#') ? ParseHexColor(text.substr(1)) : std::nullopt;
}

// Takes a tag off the text, if it starts with one. Any other "<" is an ordinary character.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors) {
    // The text must not be empty, as its first character is read at once. Wherever this returns
    // false, the text is left untouched and its "<" becomes a letter.
    const size_t end = text[0] == U'<' ? text.find(U'>') : text.npos;
    if (end == text.npos) return false;
    const std::string tag = EncodeUtf8(text.substr(1, end - 1));
    constexpr std::string_view kOpening = "color=";
    if (tag.starts_with(kOpening)) {
        const std::optional<Color> color = ParseColor(Trim(tag.substr(kOpening.size()), "\"' "));
        if (!color) return false;
        colors.push_back(*color);
    } else if (tag == "/color") {
        // A closing tag without an opening one is taken off all the same and changes no colour.
        if (!colors.empty()) colors.pop_back();
    } else if (tag != "b" && tag != "/b") {  // all text is bold as it is
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

// What a line that goes on in an ellipsis does without: "AdMob.…" would read as four dots.
bool EndsNoCutLine(const Glyph& glyph) {
    constexpr std::u32string_view kStops = U" .,;:\u3001\u3002";
    return glyph.characters.size() == 1 && kStops.find(glyph.characters[0]) != kStops.npos;
}

bool MayBreakBetween(const Glyph& left, const Glyph& right) {
    return left.IsSpace() || (left.allowsBreakAfter && right.allowsBreakBefore);
}

}  // namespace

Paragraph::Paragraph(std::string_view text, bool readsTags) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Color> colors;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (readsTags && TakeTag(rest, colors)) continue;
        // TakeGlyph has to take the glyph's characters off `rest`, or the loop would not end.
        Letter letter{&Fonts::TakeGlyph(rest)};
        // Stored even across a line break or a later wrap, so whoever measures or places a line
        // leaves out the kerning of its first letter.
        if (!letters_.empty()) letter.kerning = Fonts::Kerning(*letters_.back().glyph, *letter.glyph);
        if (!colors.empty()) letter.color = colors.back();
        letters_.push_back(letter);
    }
    std::u32string_view ellipsis = U"\u2026";
    ellipsis_.glyph = &Fonts::TakeGlyph(ellipsis);
}

std::string Paragraph::PlainText() const {
    std::u32string characters;
    for (const Letter& letter : letters_) characters += letter.glyph->characters;
    return EncodeUtf8(characters);
}

// Walks on until a letter no longer fits, then returns to the last place that allowed a break.
// With letters 1 em wide, spaces 0.5 and a width of 3, "ab cd" reaches 3.5 at the "c": the line
// ends before it, still holds the space, but has the width 2 of "ab". A line break ends the line
// and stays outside it.
Paragraph::Line Paragraph::NextLine(size_t begin, float width, bool& splitsWord) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    Line withoutEndSpaces = line;
    for (; line.end < letters_.size() && !letters_[line.end].glyph->IsLineBreak(); ++line.end) {
        const Letter& letter = letters_[line.end];
        const bool isFirst = line.end == begin;
        const float widened = line.width + (isFirst ? 0 : letter.kerning) + letter.glyph->advance;
        if (!letter.glyph->IsSpace()) {
            // The break is noted before the overflow test, so that a word whose first letter is
            // too much moves down whole. Spaces at the start of a line offer no break, or a line
            // could hold nothing else.
            if (withoutEndSpaces.end > begin && MayBreakBetween(*letters_[line.end - 1].glyph, *letter.glyph)) {
                atLastBreak = Line{begin, line.end, withoutEndSpaces.width};
            }
            // The first letter is taken however wide it is; otherwise Break would get an empty
            // line and never move on.
            if (widened > width + kSlack && !isFirst) {
                splitsWord |= !atLastBreak;
                return atLastBreak.value_or(line);
            }
            withoutEndSpaces = {begin, line.end + 1, widened};
        }
        line.width = widened;
    }
    return line;
}

Paragraph::Lines Paragraph::Break(float width, float lineSpacing) const {
    Lines result;
    for (size_t begin = 0;;) {
        const Line& line = result.lines.emplace_back(NextLine(begin, width, result.splitsWord));
        result.size.x = std::max(result.size.x, line.width);
        if (line.end == letters_.size()) break;
        // The line break itself is skipped. A text that ends in one gets a last, empty line, and
        // an empty text has one line too.
        begin = line.end + (letters_[line.end].glyph->IsLineBreak() ? 1 : 0);
    }
    result.size.y = Height(result.lines.size(), lineSpacing);
    return result;
}

float Paragraph::WidthOf(size_t begin, size_t end) const {
    float width = 0;
    for (size_t index = begin; index < end; ++index) {
        width += (index == begin ? 0 : letters_[index].kerning) + letters_[index].glyph->advance;
    }
    return width;
}

Paragraph::Lines Paragraph::Cut(const Lines& all, size_t kept, float width, float lineSpacing) const {
    if (kept == 0 || kept >= all.lines.size()) return all;
    Lines cut{.lines = {all.lines.begin(), all.lines.begin() + static_cast<std::ptrdiff_t>(kept)}};
    Line& last = cut.lines.back();
    // Ems left for letters beside the ellipsis. At an unlimited width this is infinite, and only
    // end spaces and stops are dropped.
    const float room = width + kSlack - ellipsis_.glyph->advance;
    const auto trimEnd = [&](size_t end) {
        while (end > last.begin && EndsNoCutLine(*letters_[end - 1].glyph)) --end;
        return end;
    };
    // The whole line if it leaves room, else up to the end of a word, else as many letters as do.
    size_t end = trimEnd(last.end);
    if (end > last.begin && WidthOf(last.begin, end) > room) {
        size_t byLetters = last.begin, atWord = last.begin;
        // Goes backwards, so the first candidate that fits is the longest. With letters and
        // ellipsis 1 em wide, spaces 0.5 and a width of 5, "ab cd" (4.5) exceeds the room of 4:
        // "ab c" fits by letters, but the search goes on to the word's end and gives "ab" with the
        // ellipsis. If nothing fits, the ellipsis stands alone.
        for (size_t candidate = end - 1; candidate > last.begin && atWord == last.begin; --candidate) {
            if (WidthOf(last.begin, candidate) > room) continue;
            if (byLetters == last.begin) byLetters = candidate;
            if (MayBreakBetween(*letters_[candidate - 1].glyph, *letters_[candidate].glyph)) {
                atWord = trimEnd(candidate);
            }
        }
        end = atWord > last.begin ? atWord : byLetters;
    }
    last.end = end;
    last.width = WidthOf(last.begin, end) + ellipsis_.glyph->advance;
    cut.endsInEllipsis = true;
    cut.splitsWord = all.splitsWord;
    for (const Line& line : cut.lines) cut.size.x = std::max(cut.size.x, line.width);
    cut.size.y = Height(kept, lineSpacing);
    return cut;
}

float Paragraph::Height(size_t lines, float lineSpacing) {
    // The first line counts in full and the spacing stretches only the others: three lines at
    // spacing 1.5 make 1.2 * (1 + 2 * 1.5) = 4.8.
    return kLineHeight * (1 + (static_cast<float>(lines) - 1) * lineSpacing);
}

// From left to right. Each stretch of right-to-left words, with what stands between them, is turned round.
std::vector<const Paragraph::Letter*> Paragraph::InReadingDirection(const Line& line) const {
    std::vector<const Letter*> letters;
    for (size_t index = line.begin; index < line.end; ++index) letters.push_back(&letters_[index]);
    auto isRightToLeft = [](const Letter* letter) { return letter->glyph->isRightToLeft; };
    for (auto first = letters.begin(); (first = std::find_if(first, letters.end(), isRightToLeft)) != letters.end();) {
        auto end = first;
        for (auto next = first; next != letters.end() && (isRightToLeft(*next) || (*next)->glyph->IsSpace()); ++next) {
            // The end moves only past right-to-left letters, so spaces after the last of them keep
            // their place. With capitals for such letters, "ab CD EF gh" becomes "ab FE DC gh".
            if (isRightToLeft(*next)) end = next + 1;
        }
        std::reverse(first, end);
        first = end;
    }
    return letters;
}

// Works downwards from the box's top, with y pointing up. For one line of size 20, centred in a
// box from 0 to 100, the line is 24 high and leaves 38 above it, so the baseline lies at 100 - 38
// - 18.8 = 43.2. The result points into this paragraph and must not outlive it.
std::vector<Paragraph::PlacedLetter> Paragraph::Place(const Lines& lines, const TextStyle& style,
                                                      const Rect& box) const {
    std::vector<PlacedLetter> placed;
    float baseline =
        box.Max().y - (box.size.y - lines.size.y * style.size) * (1 - style.align.y) - kBaseline * style.size;
    for (const Line& line : lines.lines) {
        float pen = box.min.x + (box.size.x - line.width * style.size) * style.align.x;
        for (const Letter* letter : InReadingDirection(line)) {
            // Compares with the line's first letter in the text, which may stand elsewhere once a
            // stretch is turned round.
            if (letter != &letters_[line.begin]) pen += letter->kerning * style.size;
            placed.push_back({letter, {pen, baseline}});
            pen += letter->glyph->advance * style.size;
        }
        // Cut has already counted the ellipsis in the line's width, so the alignment allows for
        // it.
        if (lines.endsInEllipsis && &line == &lines.lines.back()) placed.push_back({&ellipsis_, {pen, baseline}});
        baseline -= kLineHeight * style.lineSpacing * style.size;
    }
    return placed;
}

void Paragraph::AddTo(VertexBuffer& buffer, const Lines& lines, const TextStyle& style, const Rect& box) const {
    const std::vector<PlacedLetter> placed = Place(lines, style, box);
    auto add = [&](const PlacedLetter& each, Color color, float edge) {
        const GlyphAtlas::Entry entry = GlyphAtlas::Find(*each.letter->glyph);
        if (entry.box.IsEmpty()) return;
        // Alphas multiply: a style at 0.5 and a tag colour at 0.5 draw at 0.25. An outline fades
        // with its letter in this way.
        color.a *= style.color.a * each.letter->color.value_or(kWhite).a;
        const Rect quad{each.origin + entry.box.min * style.size, entry.box.size * style.size};
        buffer.AddQuad(quad, entry.uv, Color32::From(color), edge);
    };
    // The default width of 0.11 gives 0.5 - 0.11 * 48 / 20 = 0.236, and the widest gives 0.068. A
    // width of 0.21 would fall below 0, where the field has no values left.
    const float outlineEdge = GlyphAtlas::EdgeAt(std::min(style.outlineWidth, kWidestOutline));
    for (const PlacedLetter& each : placed) {
        if (style.outlineColor.a > 0 && !each.letter->glyph->isEmoji) add(each, style.outlineColor, outlineEdge);
    }
    for (const PlacedLetter& each : placed) {
        if (each.letter->glyph->isEmoji) {
            add(each, kWhite, 0);
        } else {
            // The colour goes in opaque because `add` applies its alpha; otherwise that would
            // count twice.
            add(each, each.letter->color.value_or(style.color).WithAlpha(1), GlyphAtlas::EdgeAt(0));
        }
    }
}

}  // namespace ui
