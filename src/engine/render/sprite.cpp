/*
 * Makes sprites from textures or packaged paths, and turns their pixel regions into texture
 * coordinates.
 */
#include "engine/render/sprite.h"

#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

Ref<Sprite> Sprite::Create(Texture& texture) { return Create(texture, {{0, 0}, texture.Size()}); }

Ref<Sprite> Sprite::Create(Texture& texture, Rect region) {
    Ref<Sprite> sprite = MakeAsset<Sprite>();
    sprite->texture = texture;
    sprite->region = region;
    return sprite;
}

Ref<Sprite> Sprite::ReadPackaged(const std::string& path) {
    // A sprite's name may hold slashes as well.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        // For "a/b/c" this tries "b/c" in atlas "a", then "c" in atlas "a/b", and then falls
        // through to the whole texture.
        Ref<Atlas> atlas = Resources::Find<Atlas>(path.substr(0, slash));
        if (Ref<Sprite> sprite = atlas ? atlas->Find(path.substr(slash + 1)) : nullptr) return sprite;
    }
    Ref<Texture> texture = Resources::Find<Texture>(path);
    return texture ? Create(*texture) : nullptr;
}

Rect Sprite::Uv() const {
    Vec2 size = texture->Size();
    // A region 32 wide starting at x 32 of a 128 wide texture gives 0.25 for both.
    return {region.min / size, region.size / size};
}
