// Named sprites in a fixed order, for AtlasImage. They need not share one texture.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace UIExtensions {

struct ImageAtlasEntry {
    std::string name;
    Ref<Sprite> sprite;  // its rectangle and slice borders
};

class ImageAtlas : public Asset {
public:
    // For Resources::Load: the sprites of a packaged list, such as "sprites/items".
    static Ref<ImageAtlas> ReadPackaged(const std::string& path);
    // The pictures of what the player can hold: animals by template name, eggs and hand items by id.
    static Ref<ImageAtlas> Items();

    // Of two sprites with one name, the later counts.
    void Add(std::string name, Ref<Sprite> sprite);
    // Empty for an unknown name.
    Ref<Sprite> GetSprite(std::string_view name) const;
    const std::vector<ImageAtlasEntry>& Sprites() const { return sprites_; }

    // Divides the size of borders and tiles; kept in 0.25..4.
    float pixelSize() const { return pixelSize_; }
    void SetPixelSize(float size);

private:
    std::vector<ImageAtlasEntry> sprites_;
    std::map<std::string, size_t, std::less<>> indices_;
    float pixelSize_ = 1;
};

}  // namespace UIExtensions
