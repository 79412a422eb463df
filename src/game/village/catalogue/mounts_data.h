// The catalogue of mounts.
#pragma once

#include "engine/scene/template.h"
#include "game/village/catalogue/catalogue_entry.h"

class Sprite;
class Texture;

struct MountsData {
    enum class MountsType { All, Fly, Run };

    struct MountsInfo : CatalogueEntry {
        int ID = 0;
        MountsType mountsType = MountsType::All;
        Template mount;
        std::string rootBone;  // the path of the node that carries its "Saddle"
        Ref<Texture> texture;  // when set, replaces the model's own

        // Even a free mount is not owned until it has been unlocked.
        bool isUnlock() const;
        void SetUnlock(bool owned) const;
        Ref<Sprite> icon() const;
    };

    std::vector<MountsInfo> mountsInfos;

    static const MountsData& Packaged();
    // Null when there is none.
    const MountsInfo* GetMountsInfo(int Id) const;
};
