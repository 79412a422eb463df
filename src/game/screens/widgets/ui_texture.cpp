/*
 * Holds a texture and an optional override for a picture graphic, and marks for redoing what a
 * change affects. Source describes the active texture to the base class, together with the part to
 * draw and the slice borders.
 */
#include "game/screens/widgets/ui_texture.h"

#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/screens/widgets/set_property_utility.h"

namespace UIExtensions {

namespace {

Int2 PixelSize(const Ref<Texture>& texture) { return texture ? texture->Size() : Int2{}; }

}  // namespace

// Only a picture of another size can change what a layout wants of it.
void UITexture::SetTexture(Ref<Texture> texture) {
    // Read first, because SetClass overwrites the texture. Swapping one 64 by 64 texture for
    // another then redraws without a new layout.
    const Int2 before = PixelSize(texture_);
    if (!SetPropertyUtility::SetClass(texture_, texture)) return;
    MarkMaterialDirty();
    MarkGeometryDirty();
    if (PixelSize(texture_) != before) MarkLayoutDirty();
}

void UITexture::SetOverrideTexture(Ref<Texture> texture) {
    // Setting the override that is already there marks nothing.
    if (SetPropertyUtility::SetClass(overrideTexture_, texture)) MarkAllDirty();
}

std::optional<ui::PictureSource> UITexture::Source() const {
    const Ref<Texture> texture = activeTexture();
    const Vec2 size = texture->Size();
    // Tiling counts the repeats in the size: a uv rectangle of 2 by 3 on a 64 by 64 texture gives
    // 128 by 192.
    return ui::PictureSource{.uv = uvRect_,
                             .textureSize = size,
                             .size = Settings().mode == ui::DrawMode::Tiled ? uvRect_.size * size : size,
                             .border = border_,
                             .repeats = texture->GetSampling().repeat};
}

}  // namespace UIExtensions

ui::Built<UITexture> TexturePicture(ui::Parent parent, std::string name) {
    auto& picture = ui::Box(parent, std::move(name)).Fill()->object.Add<UITexture>();
    picture.blocksPointer = false;
    picture.showsWhenEmpty = false;
    return ui::Built(picture);
}
