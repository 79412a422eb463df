// Character skins. The game dresses its figure in outfit pieces instead, so none are packaged.
#pragma once

#include "engine/render/sprite.h"
#include "game/village/catalogue/catalogue_entry.h"

struct PlayerSkinData {
    enum class SkinType { Common, Rare, Epic, Legend };

    struct SkinInfo : CatalogueEntry {
        int ID = 0;
        SkinType skinType = SkinType::Common;
        Ref<Sprite> icon;

        bool isUnlock() const;
        void SetUnlock(bool owned) const;
        const char* TypeName() const;
    };

    std::vector<SkinInfo> skinInfos;
    std::vector<SkinInfo> specialSkinInfos;
};
