// The sprites of one *.sprites file, drawn. Each line there is "KIND NAME ARGUMENTS option=...", or "page".
#pragma once

#include <string>
#include <vector>

#include "bake/core/job.h"
#include "engine/render/bitmap.h"

namespace bake {

struct DrawnSprite {
    std::string name;
    Bitmap picture;
    float density = 1;  // pixels to a unit of the canvas
    Vec4 border;        // left, top, right and bottom, in units
    Vec2 pivot;
    bool isAlone = false;     // a texture of its own, outside the atlas
    bool startsPage = false;  // after a line "page": on a new page of the atlas, with those after it
    std::string sampling;     // for such a texture
};

std::vector<DrawnSprite> DrawSprites(Job& job, const std::string& path);

}  // namespace bake
