// Puts many pictures into one.
#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace bake {

struct Packing {
    Bitmap page;
    std::vector<Int2> corners;  // the bottom left of each picture, in the order given
};

// Each picture is framed by a copy of its own edge. Equal pictures share their place.
Packing Pack(std::span<const Bitmap> pictures, bool sharesTwins = true);

}  // namespace bake
