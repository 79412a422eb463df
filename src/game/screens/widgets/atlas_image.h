// Draws one sprite of an atlas, chosen by name. A name that the atlas lacks draws nothing. Draw modes, fills and the
// hit filter are those of ui::PictureGraphic.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/kit/built.h"
#include "game/screens/widgets/image_atlas.h"

namespace UIExtensions {

class AtlasImage : public ui::PictureGraphic {
public:
    Ref<ImageAtlas> atlas() const { return atlas_; }
    void SetAtlas(Ref<ImageAtlas> atlas);

    // Without a name, it takes the atlas's first sprite and that one's name.
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name);
    Ref<Sprite> SpriteData() const;

    Ref<Texture> MainTexture() const override;

protected:
    std::optional<ui::PictureSource> Source() const override;

private:
    void ForgetSprite();

    Ref<ImageAtlas> atlas_;
    mutable std::string spriteName_;
    mutable Ref<Sprite> sprite_;
};

}  // namespace UIExtensions

using UIExtensions::AtlasImage;

// As ui::Icon, but from ImageAtlas::Items.
ui::Built<AtlasImage> ItemIcon(ui::Parent parent, std::string name, std::string spriteName = {}, float size = 56);
