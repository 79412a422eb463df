// The catalogue of outfit pieces and guns.
#pragma once

#include "base/ref.h"
#include "game/creatures/figure/equip_type.h"
#include "game/village/catalogue/catalogue_entry.h"

class Model;
class Sprite;

struct Equipment : CatalogueEntry {
    int id = 0;  // unique over all types
    EquipType equipType = EquipType::Hat;
    std::string keySave;  // the setting that is 1 once it is owned

    // A free piece is always owned.
    bool isUnlock() const;
    void SetUnlock(bool owned) const;

    // Holds its meshes and its texture.
    Ref<Model> model() const;
    Ref<Sprite> icon() const;
};

struct EquipmentData {
    std::vector<Equipment> allEquipments;

    static const EquipmentData& Packaged();
    // Null when there is none.
    const Equipment* Find(EquipType type, int id) const;
};
