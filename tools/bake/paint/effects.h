// Whole-picture operations that art is finished with.
#pragma once

#include "engine/render/bitmap.h"

namespace bake {

// `top` laid over `below`.
Color Over(Color below, Color top);
float Brightness(Color color);

// The picture with `margin` clear pixels added on every side.
Bitmap Padded(const Bitmap& picture, int margin);
// Without the clear rows and columns round it.
Bitmap Trimmed(const Bitmap& picture);
// As large as fits into `size` without distortion, in the middle of a clear picture of that size.
Bitmap Fitted(const Bitmap& picture, Int2 size);
// Each pixel becomes a square of pixels.
Bitmap Enlarged(const Bitmap& picture, int factor);
Bitmap Mirrored(const Bitmap& picture);
// Clockwise about the middle, keeping the size.
Bitmap Turned(const Bitmap& picture, float degrees);
Bitmap Blurred(const Bitmap& picture, float radius);
// The picture's shape in one colour, grown by `radius`: what lies under it as an outline or a shadow.
Bitmap Silhouette(const Bitmap& picture, Color color, float radius);

// Lays `top` over the picture, middle on middle and then moved by `offset`.
void BlendCentered(Bitmap& picture, const Bitmap& top, Int2 offset = {0, 0});
// Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
void BleedColors(Bitmap& picture);
// Repeats the outermost pixels once on every side, so that filtering in an atlas never reaches a neighbour.
Bitmap Extruded(const Bitmap& picture);

}  // namespace bake
