// Draws a texture, or a part of one: a screenshot, or a tile of the block atlas. Draw modes, fills and the hit filter
// are those of ui::PictureGraphic.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/kit/built.h"

namespace UIExtensions {

class UITexture : public ui::PictureGraphic {
public:
    Ref<Texture> texture() const { return texture_; }
    void SetTexture(Ref<Texture> texture);
    // While there is one, it is drawn instead.
    void SetOverrideTexture(Ref<Texture> texture);
    Ref<Texture> activeTexture() const { return overrideTexture_ ? overrideTexture_ : texture_; }

    // As a share of the texture. The aspect ratio and native size stay those of the whole.
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { Change(uvRect_, uv); }
    // For slicing, in pixels.
    ui::Margins border() const { return border_; }
    void SetBorder(ui::Margins border) { Change(border_, border); }

    Ref<Texture> MainTexture() const override { return activeTexture(); }

protected:
    std::optional<ui::PictureSource> Source() const override;

private:
    Ref<Texture> texture_, overrideTexture_;
    Rect uvRect_{{0, 0}, {1, 1}};
    ui::Margins border_;
};

}  // namespace UIExtensions

using UIExtensions::UITexture;

// It fills its parent, lets the pointer through, and shows nothing until it has a texture.
ui::Built<UITexture> TexturePicture(ui::Parent parent, std::string name);
