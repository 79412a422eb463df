// Pixel art in layers, for block tiles and for the faces of models.
#pragma once

#include "bake/paint/brush.h"

namespace bake {

struct PaintBox {
    const Palette& palette;
    const TileLookup& tiles;
    uint32_t seed = 0;
};

bool IsLayerKind(std::string_view word);
void PaintLayer(Bitmap& picture, const Line& layer, const PaintBox& box);

}  // namespace bake
