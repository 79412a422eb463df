/*
 * Lays a label's text out in its element's rectangle and turns it into quads. A new text or tag
 * setting parses the paragraph again, while style, wrapping and cutting only dirty the layout.
 * Lines are broken anew for each font size that is tried, because paragraphs measure in ems and
 * the rectangle does not. FillVertices draws at the size that this search settles on.
 */
#include "engine/ui/text/text.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/drawing/materials.h"
#include "engine/ui/text/glyph_atlas.h"

namespace ui {
namespace {

constexpr int kBestFitSteps = 7;
// A line's height includes some air, which may jut out of the rectangle.
constexpr float kSpareAirInEms = 0.15f;
// Text designed at least this large is not drawn smaller on a screen that shrinks the interface, where it has room.
constexpr float kLeastReadablePixels = 18;

}  // namespace

Text::Text(const TextStyle& style, std::string text) {
    blocksPointer = false;
    SetStyle(style);
    SetText(std::move(text));
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    paragraph_ = Paragraph(text_, readsTags_);
    MarkAllDirty();
}

void Text::SetReadsTags(bool reads) {
    readsTags_ = reads;
    paragraph_ = Paragraph(text_, readsTags_);
    MarkAllDirty();
}

void Text::SetStyle(const TextStyle& style) {
    SetColor(style.color);
    if (Change(style_, style)) MarkLayoutDirty();
}

void Text::SetWraps(bool wraps) {
    if (Change(wraps_, wraps)) MarkLayoutDirty();
}

void Text::SetSmallestScale(float share) { Change(smallestScale_, Clamp(share, 0.01f, 1)); }

void Text::SetCutsLines(bool cuts) {
    if (Change(cutsLines_, cuts)) MarkLayoutDirty();
}

Paragraph::Lines Text::AllLinesAt(float fontSize) const {
    return paragraph_.Break(wraps_ ? element.Width() / fontSize : Paragraph::kUnlimited, style_.lineSpacing);
}

Paragraph::Lines Text::LinesAt(float fontSize) const {
    Paragraph::Lines all = AllLinesAt(fontSize);
    if (!cutsLines_) return all;
    // Height 60 at size 24 gives 2.65 ems: two lines at spacing 1 take 2.4 and three take 3.6, so
    // two are kept. The count starts at 1, so the first line stays even without room.
    const float room = element.Height() / fontSize + kSpareAirInEms;
    size_t kept = 1;
    while (kept < all.lines.size() && Paragraph::Height(kept + 1, style_.lineSpacing) <= room) ++kept;
    return paragraph_.Cut(all, kept, wraps_ ? element.Width() / fontSize : Paragraph::kUnlimited, style_.lineSpacing);
}

bool Text::FitsAt(float fontSize) const {
    const Paragraph::Lines lines = LinesAt(fontSize);
    // The allowance in width exceeds the slack that Break grants, or a line that it accepted could
    // fail here.
    const Vec2 room = element.Size() / fontSize + Vec2(0.01f, kSpareAirInEms);
    return !lines.splitsWord && lines.size.x <= room.x && lines.size.y <= room.y;
}

float Text::ReadableFontSize() const {
    // At screen scale 0.5, size 24 becomes 18 / 0.5 = 36 and size 12 becomes 24. At scale 1 the
    // designed size stands.
    return std::max(style_.size, std::min(style_.size, kLeastReadablePixels) / ScreenScale());
}

float Text::FittedFontSize() const {
    const float readable = ReadableFontSize();
    if (readable > style_.size && FitsAt(readable)) return readable;
    const bool fitsAsDesigned = FitsAt(style_.size);
    if (!fitsAsDesigned && smallestScale_ == 1) return style_.size;
    float fitting = fitsAsDesigned ? style_.size : style_.size * smallestScale_;
    float tooLarge = fitsAsDesigned ? readable : style_.size;
    if (fitting == tooLarge) return fitting;
    // Halves the span between the two sizes. Seven steps leave 1/128 of it: from 20 to 40, less
    // than 0.16. If no size tried fits, the lower end comes back untested.
    for (int step = 0; step < kBestFitSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (FitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

float Text::PreferredSize(Axis axis) const {
    if (axis == Vertical) return AllLinesAt(style_.size).size.y * style_.size;
    return paragraph_.Break(Paragraph::kUnlimited, style_.lineSpacing).size.x * style_.size;
}

Rect Text::TextRect() const {
    const float fontSize = FittedFontSize();
    const Vec2 size = LinesAt(fontSize).size * fontSize;
    return {element.LocalRect().min + (element.Size() - size) * style_.align, size};
}

Ref<Texture> Text::MainTexture() const { return GlyphAtlas::GetTexture(); }
Material& Text::DefaultMaterial(bool) const { return LetterMaterial(); }
bool Text::IsGeometryOutdated() const {
    // The atlas edition decides whether the quads' uvs still hold, and the screen scale enters the
    // readable size.
    return atlasEdition_ != GlyphAtlas::Edition() || filledScale_ != ScreenScale();
}

void Text::FillVertices(VertexBuffer& buffer) {
    // Noted before any glyph is looked up: if a lookup begins a new edition, the quads added so
    // far are void, and the older number marks them as outdated.
    atlasEdition_ = GlyphAtlas::Edition();
    filledScale_ = ScreenScale();
    const float fontSize = FittedFontSize();
    paragraph_.AddTo(buffer, LinesAt(fontSize), Style().Sized(fontSize), element.LocalRect());
}

}  // namespace ui
