// Dresses a figure: the player's, a preview's or a city character's.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/creatures/figure/equip_type.h"

class MeshRenderer;
struct Equipment;

class PlayerEquip : public Component {
public:
    static constexpr int kFirstHatId = 6;     // the ids below it are hair styles
    static constexpr int kFirstBareFoot = 4;  // in `body`

    // Set by the template. Clothes and shoes are cut to their own shapes: each of their parts goes to the renderer
    // whose object has its name.
    Ref<MeshRenderer> hat;
    Ref<MeshRenderer> hair;
    Ref<MeshRenderer> bag;
    Ref<MeshRenderer> weapon;  // may be missing
    Ref<MeshRenderer> torso;
    std::vector<Ref<MeshRenderer>> body;  // the limbs, then the bare feet
    std::vector<Ref<MeshRenderer>> shoes;

    // What the player has chosen; 0 is nothing.
    static int EquipID(EquipType type);
    static void SetEquipID(EquipType type, int id);
    static bool HasGun();

    // Gives the figure materials of its own.
    void Initialized();
    // Null empties the slot, except that clothes stay on.
    void SetEquip(EquipType type, const Equipment* equipment);
    // Puts on what the player has chosen.
    void SetDefaultEquip();
    void SetWeaponeActive(bool isAc);

private:
    void SetShoes(const Equipment* equipment);
};
