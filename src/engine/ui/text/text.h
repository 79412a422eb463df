// A label. Its text is UTF-8 in any script, with emoji, line breaks and <color=#RRGGBB>tags</color>.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_style.h"
#include "engine/ui/text/typesetting.h"

namespace ui {

class Text : public Graphic {
public:
    // The pointer passes through it.
    explicit Text(const TextStyle& style = {}, std::string text = {});

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // Without its tags.
    std::string PlainText() const { return paragraph_.PlainText(); }
    // Switch tags off for what players have typed.
    void SetReadsTags(bool reads);

    TextStyle Style() const { return style_.Colored(GetColor()); }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return style_.size; }
    void SetFontSize(float size) { SetStyle(Style().Sized(size)); }
    void SetAlign(Vec2 align) { SetStyle(Style().Aligned(align)); }

    // Whether lines break at the rectangle's width. On at first.
    void SetWraps(bool wraps);
    // Best fit: the letters shrink, down to this share of the font size, until the text fits the rectangle. 1, as at
    // first, switches that off.
    void SetSmallestScale(float share);
    // Whether the lines that the rectangle cannot hold are left out, for a text of any length such as a stranger's:
    // the letters then keep their readable size, at least the first line shows, and the last line shown ends in an
    // ellipsis. Off at first.
    void SetCutsLines(bool cuts);
    // The size that it is drawn at. On a screen that shrinks the interface, text that is designed 18 pixels or larger
    // grows back towards that, as far as the rectangle has room.
    float FittedFontSize() const;

    // At the full font size: the width without wrapping, and the height at the present width.
    float PreferredWidth() const { return PreferredSize(Horizontal); }
    float PreferredHeight() const { return PreferredSize(Vertical); }
    // The box round the lines as they are drawn, in the element's space.
    Rect TextRect() const;

    float PreferredSize(Axis axis) const override;
    Ref<Texture> MainTexture() const override;
    Material& DefaultMaterial(bool grey) const override;

protected:
    void FillVertices(VertexBuffer& buffer) override;
    bool IsGeometryOutdated() const override;

private:
    Paragraph::Lines AllLinesAt(float fontSize) const;
    // Those that are drawn.
    Paragraph::Lines LinesAt(float fontSize) const;
    bool FitsAt(float fontSize) const;
    float ReadableFontSize() const;

    std::string text_;
    Paragraph paragraph_;
    TextStyle style_;
    float smallestScale_ = 1;
    int atlasEdition_ = 0;
    float filledScale_ = 1;
    bool wraps_ = true;
    bool readsTags_ = true;
    bool cutsLines_ = false;
};

}  // namespace ui
