// The four ways of laying a picture over a rectangle.
#pragma once

#include "engine/ui/anchor.h"
#include "engine/ui/vertex_buffer.h"

namespace ui {

enum class DrawMode { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A part of a texture. Sizes are in its pixels.
struct PictureSource {
    Rect uv{{0, 0}, {1, 1}};
    Vec2 textureSize{1, 1};
    Vec2 size{1, 1};  // gives the aspect ratio and the native size
    Margins border;
    float pixelsPerUnit = 1;  // to a unit of the canvas
    float borderDensity = 1;  // above 1, borders and tiles come out smaller
    bool repeats = false;     // the texture wraps round
};

struct PictureSettings {
    DrawMode mode = DrawMode::Simple;
    bool preserveAspect = false;  // Simple and Filled
    bool centersPicture = false;  // where the aspect is preserved: in the middle, instead of towards the pivot
    bool fillCenter = true;       // Sliced and Tiled

    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Horizontal: left, right. Vertical: bottom, top. Radial90: the corners, clockwise from the bottom left.
    // Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int fillOrigin = 0;

    bool operator==(const PictureSettings&) const = default;
};

// A picture in an element's rectangle, whose pivot is at zero.
struct PictureGeometry {
    PictureSource source;
    PictureSettings settings;
    Rect rect;
    Color32 color;

    // False when there would have been too many tiles, so that larger ones were drawn.
    bool AddTo(VertexBuffer& buffer) const;
    // Which point of the picture, as a share of it, shows at a point of the rectangle.
    Vec2 ShareAt(Vec2 point) const;
};

}  // namespace ui
