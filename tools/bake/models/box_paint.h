// The picture on each side of a box: its colour or pattern, and the layers written under its line.
#pragma once

#include "bake/models/sides.h"
#include "bake/paint/layers.h"

namespace bake {

// `size` is in pixels; the picture has twice as many each way when a layer is marked "fine".
Bitmap PaintSide(const Line& box, const Side& side, Int2 size, const PaintBox& paints);

}  // namespace bake
