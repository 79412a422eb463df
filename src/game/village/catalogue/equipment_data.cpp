/*
 * Reads the outfit table once into a list that is shared and constant, and finds pieces by walking
 * through it. Ownership is not part of that list: it lives in the settings under keySave, which is
 * why even a const piece can be unlocked.
 */
#include "game/village/catalogue/equipment_data.h"

#include "base/table.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/packaged_table.h"
#include "engine/scene/resources.h"
#include "game/startup/settings/stored_setting.h"

namespace {

EquipmentData ReadPackaged() {
    std::vector<std::pair<std::string_view, EquipType>> types;
    // The words that the type column may hold come from NameOf, so they follow kEquipTypes without
    // a second list here.
    for (EquipType type : kEquipTypes) types.emplace_back(NameOf(type), type);

    EquipmentData data;
    for (const TableRow& row : PackagedTable("catalogue/outfits.csv")) {
        // Id 12 is stored as equipUnlock12. Changing an id in the table would part players from
        // what they own.
        data.allEquipments.push_back(
            {CatalogueEntry::Read(row), row.Int("id"), row.Choice("type", types), "equipUnlock" + row.Text("id")});
    }
    return data;
}

}  // namespace

bool Equipment::isUnlock() const { return buyType == BuyType::None || StoredSwitch{keySave}(); }

void Equipment::SetUnlock(bool owned) const { StoredSwitch{keySave}.Set(owned); }

Ref<Model> Equipment::model() const { return Model::Load("outfits/" + art); }

Ref<Sprite> Equipment::icon() const { return Resources::Load<Sprite>("sprites/outfits/" + art); }

const EquipmentData& EquipmentData::Packaged() {
    static const EquipmentData data = ReadPackaged();
    return data;
}

const Equipment* EquipmentData::Find(EquipType type, int id) const {
    for (const Equipment& piece : allEquipments) {
        if (piece.equipType == type && piece.id == id) return &piece;
    }
    return nullptr;
}
