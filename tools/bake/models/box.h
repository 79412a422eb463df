// The line "box WIDTH,HEIGHT,DEPTH X,Y,Z PAINT option=...", turned into faces.
#pragma once

#include "bake/models/sketch.h"
#include "bake/paint/layers.h"

namespace bake {

struct BoxStyle {
    PaintBox paints;
    float detail = 1;  // pixels to a unit
    // When set, nothing is painted: each face shows a part of this block tile.
    std::shared_ptr<const Bitmap> tile;
};

void AddBox(Sketch& node, const Line& line, const BoxStyle& style);

}  // namespace bake
