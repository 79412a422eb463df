// Named sprites that share one texture, or a few.
//
// Packaged as the text file PATH.atlas. A line "page TEXTURE_PATH" names the texture of the sprites that follow, and
// each of them is a line
//     X Y WIDTH HEIGHT  PIVOT_X PIVOT_Y  LEFT BOTTOM RIGHT TOP  PIXELS_PER_UNIT  NAME
// with the meanings of Sprite's fields. The name is the rest of the line.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

class Atlas : public Asset {
public:
    using Sprites = std::map<std::string, Ref<Sprite>, std::less<>>;

    // For Resources::Load. Throws when the file is damaged.
    static Ref<Atlas> ReadPackaged(const std::string& path);

    // Empty for an unknown name.
    Ref<Sprite> Find(std::string_view name) const;
    const Sprites& All() const { return sprites_; }
    Sprite& Add(std::string name, Texture& texture, Rect region);

private:
    void Parse(const std::string& text);

    Sprites sprites_;
};
