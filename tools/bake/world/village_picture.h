// A picture of a piece of the world, drawn from its blocks without a graphics card: for the seeded villages.
#pragma once

#include "bake/world/site.h"
#include "engine/render/bitmap.h"

namespace bake {

// The box between the corners, seen from above its front, on a sky. `atlas` is the packaged block atlas.
Bitmap PictureOf(Site& site, Int3 low, Int3 high, const Bitmap& atlas, Int2 size);

}  // namespace bake
