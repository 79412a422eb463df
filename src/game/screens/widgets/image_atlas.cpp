/*
 * Keeps sprites both in their order and by name. ReadPackaged copies a packaged atlas into this
 * form, and gives nothing when the path has none.
 */
#include "game/screens/widgets/image_atlas.h"

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/scene/resources.h"

namespace UIExtensions {

Ref<ImageAtlas> ImageAtlas::ReadPackaged(const std::string& path) {
    const Ref<Atlas> packaged = Resources::Find<Atlas>(path);
    if (!packaged) return nullptr;
    Ref<ImageAtlas> atlas = MakeAsset<ImageAtlas>();
    for (const auto& [name, sprite] : packaged->All()) atlas->Add(name, sprite);
    return atlas;
}

Ref<ImageAtlas> ImageAtlas::Items() { return Resources::Load<ImageAtlas>("sprites/items"); }

void ImageAtlas::Add(std::string name, Ref<Sprite> sprite) {
    // The size before the push is the new sprite's position. A repeated name now leads to the
    // later sprite, while the earlier one stays in the list.
    indices_[name] = sprites_.size();
    sprites_.push_back({std::move(name), std::move(sprite)});
}

Ref<Sprite> ImageAtlas::GetSprite(std::string_view name) const {
    const auto found = indices_.find(name);
    return found == indices_.end() ? nullptr : sprites_[found->second].sprite;
}

void ImageAtlas::SetPixelSize(float size) { pixelSize_ = std::clamp(size, 0.25f, 4.0f); }

}  // namespace UIExtensions
