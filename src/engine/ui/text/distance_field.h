// Signed distance fields, from which a shader can draw a shape, or an outline round it, crisply at any size.
#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace ui {

// For each pixel, how many pixels it lies inside the shape that the alpha channel draws; negative outside.
std::vector<float> DistanceField(const Bitmap& shape);

}  // namespace ui
