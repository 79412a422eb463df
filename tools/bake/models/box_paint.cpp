/*
 * Paints one side of a box as a bitmap. PaintSide starts with a base coat from PaintBase, then
 * runs PaintLayers twice over the lines under the box, first for the plain layers and then for
 * those marked "fine". The steps share one bitmap, passed by reference, and the fine pass may
 * replace it with one twice as large.
 */
#include "bake/models/box_paint.h"

#include "bake/paint/effects.h"
#include "base/text.h"

namespace bake {
namespace {

struct Place {
    std::string_view name;
    std::string_view sides;
    std::string_view reflected;  // the side that shows the layer mirrored, so that both run the same way
};

constexpr Place kPlaces[] = {
    {"front", "front"},
    {"back", "back"},
    {"left", "left"},
    {"right", "right"},
    {"top", "top"},
    {"bottom", "bottom"},
    {"ends", "front back"},
    {"flanks", "left right", "left"},
    {"sides", "front back left right", "left"},
    {"all", "front back left right top bottom"},
};

// Upright sides catch light along the top and sink into shade below, which rounds a box without a triangle more.
void Round(Bitmap& picture) {
    if (picture.Height() < 3) return;
    for (int y = 0; y < picture.Height(); ++y) {
        // Row 0 is the bottom. In a picture 12 rows high, row 11 is lightened, row 0 darkened
        // most, rows 1 to 3 a little, and the rest stay.
        float steps = y == picture.Height() - 1 ? 0.35f : y == 0 ? -0.55f : y < picture.Height() / 3 ? -0.22f : 0;
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = Color32::From(Shade(picture.At(x, y).ToColor(), steps));
    }
}

void PaintBase(Bitmap& picture, const Line& box, const Side& side, const PaintBox& paints) {
    Line base{.file = box.file, .number = box.number, .usedAt = box.usedAt};
    const std::string paint = box[3].Text();
    // A tile returns early, so neither a pattern nor rounding changes it.
    if (paint.starts_with('@')) {
        base.words = {"tile", paint.substr(1)};
        return PaintLayer(picture, base, paints);
    }
    const bool isPlain = box.HasFlag("flat") || box.HasFlag("glow");
    base.words = {box["pattern"].Text(isPlain ? "fill" : "mottle"), paint};
    PaintLayer(picture, base, paints);
    if (!isPlain && side.normal.y == 0) Round(picture);
}

void PaintLayers(Bitmap& picture, const Line& box, const Side& side, const PaintBox& paints, bool fine) {
    bool isEnlarged = false;
    for (const Line& line : box.children) {
        bool applies = false, isReflected = false;
        for (const Field& name : line[0].List()) {
            applies |= Contains(name.Among(kPlaces).sides, side.name);
            isReflected |= name.Among(kPlaces).reflected == side.name;
        }
        if (!applies || line.HasFlag("fine") != fine) continue;
        // Only the first fine layer that applies to this side enlarges the picture.
        if (fine && !std::exchange(isEnlarged, true)) picture = Enlarged(picture, 2);

        Line layer = line.After(1);
        bool isBareColor = !layer[1] && paints.palette.Knows(layer[0].Text(""));  // "sand" is a pattern too
        if (isBareColor || !IsLayerKind(layer.Keyword()))
            layer.words.insert(layer.words.begin(), layer.children.empty() ? "mottle" : "pixels");
        // Mirroring before and after leaves the earlier layers as they were and reverses just the
        // new one.
        if (isReflected) picture = Mirrored(picture);
        PaintLayer(picture, layer, paints);
        if (isReflected) picture = Mirrored(picture);
    }
}

}  // namespace

Bitmap PaintSide(const Line& box, const Side& side, Int2 size, const PaintBox& paints) {
    Bitmap picture(size);
    PaintBase(picture, box, side, paints);
    // Plain layers go first because a picture already enlarged would give them pixels of half the
    // size.
    for (bool fine : {false, true}) PaintLayers(picture, box, side, paints, fine);
    return picture;
}

}  // namespace bake
