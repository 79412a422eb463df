/*
 * Keeps the pictures of glyphs in one texture and adds each when it is first asked for. Letters
 * are drawn large and shrunk into a distance field, while emoji are only shrunk. When the room
 * runs out, the atlas is emptied and, up to its limit, doubled in height. The edition then goes
 * up, and entries from before no longer hold and must be found again.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/fonts.h"

namespace ui {
namespace {

constexpr int kShrink = Fonts::kPixelsPerEm / GlyphAtlas::kTexelsPerEm;
constexpr int kGutter = 2;

// A game's letters seldom fill more than a part of the largest atlas, so it begins smaller and grows in height.
constexpr Int2 kFirstSize{GlyphAtlas::kSize.x, GlyphAtlas::kSize.y / 4};

Ref<Texture> texture;
std::unordered_map<const Glyph*, GlyphAtlas::Entry> entries;
int edition = 0;
// Glyphs are put side by side on shelves.
Int2 nextCorner;
int shelfHeight = 0;

void Wipe(Int2 size) {
    Bitmap blank(size);
    if (texture) {
        texture->SetPixels(std::move(blank));
    } else {
        texture = Texture::Create(std::move(blank));
        texture->KeepOnGraphicsCardOnly();
    }
    entries.clear();
    nextCorner = Int2(kGutter);
    shelfHeight = 0;
    ++edition;
}

// A full shelf is closed and the next begins above it: from y 2 with a height of 30, at 2 + 30 + 2
// = 34.
Int2 Reserve(Int2 size) {
    if (nextCorner.x + size.x > GlyphAtlas::kSize.x) {
        nextCorner = {kGutter, nextCorner.y + std::exchange(shelfHeight, 0) + kGutter};
    }
    const Int2 whole = texture->Size();
    // Wipe also resets the corner and the shelf, so the lines below place the glyph in the empty
    // atlas. At full height the size stays and only the contents go.
    if (nextCorner.y + size.y > whole.y) Wipe({whole.x, std::min(whole.y * 2, GlyphAtlas::kSize.y)});
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(nextCorner, nextCorner + Int2(size.x + kGutter, 0));
}

// Leaves the ink and a margin, in a size that can be shrunk evenly. False when there is no ink.
bool Trim(GlyphPicture& picture, int margin) {
    const Bitmap& pixels = picture.pixels;
    Int2 min = pixels.Size(), max(-1);
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (pixels.Pixels()[y * pixels.Width() + x].a == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return false;
    // Rounds up to a multiple of kShrink. If that were 4, ink 10 wide with a margin of 4 would
    // give (9 + 8 + 4) / 4 * 4 = 20, enough for the 18 needed.
    picture.pixels = pixels.Cropped(min - margin, (max - min + 2 * margin + kShrink) / kShrink * kShrink);
    picture.origin -= min - margin;
    return true;
}

Bitmap ToField(const GlyphPicture& picture) {
    const std::vector<float> distances = DistanceField(picture.pixels);
    Bitmap field(picture.pixels.Size() / kShrink);
    for (int y = 0; y < field.Height(); ++y) {
        for (int x = 0; x < field.Width(); ++x) {
            float sum = 0;
            for (int sample = 0; sample < kShrink * kShrink; ++sample) {
                sum += distances[(y * kShrink + sample / kShrink) * picture.pixels.Width() + x * kShrink +
                                 sample % kShrink];
            }
            // The field is positive inside, hence the minus. A mean of -4.8 pixels at 96 to an em
            // is 0.05 ems outside; an extra weight of 0.012 makes it 0.038, which widens the
            // stroke.
            const float emsOutside = -sum / (kShrink * kShrink) / picture.pixelsPerEm - picture.extraWeight;
            field.At(x, y) = Color32::From(kWhite.WithAlpha(GlyphAtlas::EdgeAt(emsOutside)));
        }
    }
    return field;
}

GlyphAtlas::Entry Add(const Glyph& glyph) {
    GlyphPicture picture = Fonts::Draw(glyph);
    if (!Trim(picture, glyph.isEmoji ? kShrink : (GlyphAtlas::kSpread + 1) * kShrink)) return {};
    const Bitmap texels = glyph.isEmoji ? picture.pixels.Resized(picture.pixels.Size() / kShrink) : ToField(picture);
    const Int2 corner = Reserve(texels.Size());
    texture->Paste(texels, corner);
    // Read after Reserve, which may have made the texture higher.
    const Vec2 whole = texture->Size();
    return {.uv = {Vec2(corner) / whole, Vec2(texels.Size()) / whole},
            .box = {-picture.origin / picture.pixelsPerEm, Vec2(picture.pixels.Size()) / picture.pixelsPerEm}};
}

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph) {
    GetTexture();
    if (const auto found = entries.find(&glyph); found != entries.end()) return found->second;
    // Added before its slot is made, because Add may clear the map. Glyphs without ink are stored
    // too, as empty entries.
    const Entry entry = Add(glyph);
    return entries[&glyph] = entry;
}

int GlyphAtlas::Edition() {
    // Makes the first Wipe happen now, so that the first Find does not change the number.
    GetTexture();
    return edition;
}

Texture& GlyphAtlas::GetTexture() {
    if (!texture) Wipe(kFirstSize);
    return *texture;
}

}  // namespace ui
