/*
 * Finds the sprite to draw by its name in an atlas, and only when it is first needed. The setters
 * just drop the remembered sprite and ask for a redraw; SpriteData then looks it up and remembers
 * it for MainTexture and Source.
 */
#include "game/screens/widgets/atlas_image.h"

#include "engine/ui/ui.h"
#include "game/screens/widgets/set_property_utility.h"

namespace UIExtensions {

void AtlasImage::SetAtlas(Ref<ImageAtlas> atlas) {
    // Setting the same atlas again keeps the remembered sprite and costs no redraw.
    if (SetPropertyUtility::SetClass(atlas_, atlas)) ForgetSprite();
}

void AtlasImage::SetSpriteName(std::string name) {
    if (SetPropertyUtility::SetStruct(spriteName_, name)) ForgetSprite();
}

void AtlasImage::ForgetSprite() {
    sprite_ = nullptr;
    MarkAllDirty();
}

Ref<Sprite> AtlasImage::SpriteData() const {
    if (sprite_ || !atlas_ || atlas_->Sprites().empty()) return sprite_;
    // A name that isn't found leaves sprite_ empty, so the lookup is repeated on the next call.
    if (!spriteName_.empty()) return sprite_ = atlas_->GetSprite(spriteName_);
    // The first sprite itself, even where a later one of the same name wins the lookup by name.
    const ImageAtlasEntry& first = atlas_->Sprites().front();
    // The name stays after a change of atlas, and is then looked up in the new one.
    spriteName_ = first.name;
    return sprite_ = first.sprite;
}

Ref<Texture> AtlasImage::MainTexture() const {
    if (const Ref<Sprite> sprite = SpriteData()) return sprite->texture;
    // With no texture at all it would draw a blank rectangle.
    return atlas_ && !atlas_->Sprites().empty() ? atlas_->Sprites().front().sprite->texture : nullptr;
}

std::optional<ui::PictureSource> AtlasImage::Source() const {
    const Ref<Sprite> sprite = SpriteData();
    if (!sprite || sprite->Size().x == 0 || sprite->Size().y == 0) return std::nullopt;
    ui::PictureSource source = ui::SourceOf(*sprite);
    // A sprite comes only from atlas_, and a change of atlas forgets it, so atlas_ is set here.
    source.borderDensity = atlas_->pixelSize();
    return source;
}

}  // namespace UIExtensions

ui::Built<AtlasImage> ItemIcon(ui::Parent parent, std::string name, std::string spriteName, float size) {
    auto& image = ui::Box(parent, std::move(name)).Size(size)->object.Add<AtlasImage>();
    image.blocksPointer = false;
    image.SetPreserveAspect(true);
    image.SetCentersPicture(true);
    image.SetAtlas(UIExtensions::ImageAtlas::Items());
    image.SetSpriteName(std::move(spriteName));
    return ui::Built(image);
}
