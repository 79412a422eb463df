/*
 * Keeps the player's chosen equipment in stored settings and puts pieces onto the renderers of a
 * figure. SetDefaultEquip joins the two: it looks up the stored id of each slot in the catalogue
 * and passes the piece, or null, to SetEquip. SetEquip changes only the figure and stores nothing,
 * so a piece can be tried on without being chosen.
 */
#include "game/creatures/figure/player_equip.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/catalogue/equipment_data.h"

namespace {

std::string KeyOf(EquipType type) { return fmt::format("equip_{}", NameOf(type)); }

const Equipment* Chosen(EquipType type) { return EquipmentData::Packaged().Find(type, PlayerEquip::EquipID(type)); }

// The mesh is cleared first, so that null leaves the slot empty.
void Fill(MeshRenderer& slot, const Equipment* piece) {
    slot.mesh = nullptr;
    if (piece) piece->model()->ShowMergedOn(slot);
}

// The renderer on the object "ArmL" takes the piece's node "ArmL", so the two must be named alike.
void FitPart(MeshRenderer& part, const Equipment& piece) { piece.model()->ShowNodeOn(part, part.object.name); }

}  // namespace

int PlayerEquip::EquipID(EquipType type) { return StoredInt{KeyOf(type)}(); }

void PlayerEquip::SetEquipID(EquipType type, int id) { StoredInt{KeyOf(type)}.Set(id); }

bool PlayerEquip::HasGun() { return Chosen(EquipType::Weapon) != nullptr; }

void PlayerEquip::Initialized() {
    for (const auto& parts : {{hat, hair, bag, weapon, torso}, body, shoes}) {
        for (const Ref<MeshRenderer>& part : parts) {
            // The weapon is null on an unarmed figure.
            if (part) part->OwnMaterial();
        }
    }
}

void PlayerEquip::SetEquip(EquipType type, const Equipment* equipment) {
    switch (type) {
        case EquipType::Hat: {
            // Hair styles and hats share one slot but have a renderer each, and filling one clears
            // the other. Id 5 goes to the hair and takes off the hat, id 6 does the reverse, and
            // null clears both.
            const bool isHair = equipment && equipment->id < kFirstHatId;
            Fill(*hair, isHair ? equipment : nullptr);
            Fill(*hat, isHair ? nullptr : equipment);
            break;
        }
        case EquipType::Clothes:
            if (!equipment) break;
            FitPart(*torso, *equipment);
            for (const auto& part : body) FitPart(*part, *equipment);
            break;
        case EquipType::Shoes: SetShoes(equipment); break;
        case EquipType::Bag: Fill(*bag, equipment); break;
        case EquipType::Weapon:
            if (weapon) Fill(*weapon, equipment);
            break;
    }
}

void PlayerEquip::SetShoes(const Equipment* equipment) {
    for (const auto& shoe : shoes) {
        if (equipment) FitPart(*shoe, *equipment);
        // Without shoes the renderers keep their last mesh and are only hidden.
        shoe->object.SetActive(equipment != nullptr);
    }
    // Bare feet show exactly when no shoes are worn.
    for (size_t foot = kFirstBareFoot; foot < body.size(); ++foot) body[foot]->object.SetActive(!equipment);
}

void PlayerEquip::SetDefaultEquip() {
    for (EquipType type : kEquipTypes) SetEquip(type, Chosen(type));
}

void PlayerEquip::SetWeaponeActive(bool isAc) {
    if (weapon) weapon->object.SetActive(isAc);
}
