// A region of a texture, with a pivot and a nine-slice border.
#pragma once

#include <string>

#include "base/geometry.h"
#include "engine/scene/asset.h"

class Texture;

// The margins that keep their size when a sprite is stretched, in pixels.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const Border&) const = default;
};

class Sprite : public Asset {
public:
    Ref<Texture> texture;
    Rect region;             // in pixels, from the texture's bottom left
    Vec2 pivot{0.5f, 0.5f};  // as a share of the region
    Border border;
    // In the world, this many pixels make one unit. In the interface, 100 is one pixel to a unit of the canvas.
    float pixelsPerUnit = 100;

    // Of a whole texture, or of a region.
    static Ref<Sprite> Create(Texture& texture);
    static Ref<Sprite> Create(Texture& texture, Rect region);
    // For Resources::Load. "ATLAS/NAME" is a sprite of a packaged atlas; any other path is a whole packaged texture.
    static Ref<Sprite> ReadPackaged(const std::string& path);

    Vec2 Size() const { return region.size; }
    bool HasBorder() const { return border != Border{}; }
    // The region as a share of the texture.
    Rect Uv() const;
};
