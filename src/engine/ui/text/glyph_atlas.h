// The one texture that all text is drawn from. A letter is kept once, as a distance field in the alpha channel, and
// serves every size and outline. An emoji is an ordinary picture.
#pragma once

#include "base/geometry.h"

class Texture;

namespace ui {

struct Glyph;

class GlyphAtlas {
public:
    // The largest that it grows to.
    static constexpr Int2 kSize{2048, 2048};
    static constexpr int kTexelsPerEm = 48;
    // The field reaches this many texels to either side of a letter's edge.
    static constexpr int kSpread = 10;

    struct Entry {
        Rect uv;
        Rect box;  // in ems from the pen; empty for a glyph without ink
    };

    // Draws the glyph if need be. A full atlas grows, or is wiped once it is as large as it gets; either begins a new
    // edition and voids all earlier entries.
    static Entry Find(const Glyph& glyph);
    static int Edition();
    static Texture& GetTexture();

    // The field's value this many ems outside a letter.
    static constexpr float EdgeAt(float ems) { return 0.5f - ems * kTexelsPerEm / (2 * kSpread); }
};

}  // namespace ui
