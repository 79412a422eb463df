/*
 * Reads the packaged text in one pass, keeping the page named last as the texture for the sprite
 * lines below it, and files each sprite under its name.
 */
#include "engine/render/atlas.h"

#include <sstream>
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/scene/resources.h"

Ref<Atlas> Atlas::ReadPackaged(const std::string& path) {
    std::optional<std::string> text = Resources::Bytes(path + ".atlas");
    // A missing file gives null, whereas a damaged one throws from Parse.
    if (!text) return nullptr;
    Ref<Atlas> atlas = MakeAsset<Atlas>();
    atlas->Parse(*text);
    return atlas;
}

Ref<Sprite> Atlas::Find(std::string_view spriteName) const {
    // The map's std::less<> compares the string_view directly, so no string is made for the
    // lookup.
    auto found = sprites_.find(spriteName);
    return found != sprites_.end() ? found->second : nullptr;
}

Sprite& Atlas::Add(std::string spriteName, Texture& texture, Rect region) {
    Ref<Sprite> sprite = Sprite::Create(texture, region);
    sprite->name = spriteName;
    // A sprite added under a name already in use takes the place of the earlier one.
    sprites_[std::move(spriteName)] = sprite;
    return *sprite;
}

void Atlas::Parse(const std::string& text) {
    constexpr std::string_view kPage = "page ";
    std::istringstream lines(text);
    Ref<Texture> page;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        if (line.starts_with(kPage)) {
            page = Resources::Load<Texture>(line.substr(kPage.size()));
            continue;
        }
        std::istringstream fields(line);
        Rect region;
        Vec2 pivot;
        Border border;
        float pixelsPerUnit = 0;
        std::string spriteName;
        fields >> region.min.x >> region.min.y >> region.size.x >> region.size.y >> pivot.x >> pivot.y >> border.left >>
            border.bottom >> border.right >> border.top >> pixelsPerUnit >> std::ws;
        // A field that is not a number leaves the stream failed, so reading the name fails as
        // well; this one test thus covers bad numbers, a missing name and a sprite without a page.
        if (!std::getline(fields, spriteName) || !page) throw std::runtime_error("Bad line in an atlas: " + line);

        Sprite& sprite = Add(std::move(spriteName), *page, region);
        sprite.pivot = pivot;
        sprite.border = border;
        sprite.pixelsPerUnit = pixelsPerUnit;
    }
}
