// The player's figure on every mount, dressed in the catalogue's pieces in turn.
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/creatures/figure/figure_template.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/figure/player_mounts.h"
#include "game/village/catalogue/equipment_data.h"
#include "game/village/catalogue/mounts_data.h"

namespace {

// The turn picks the piece modulo the number of pieces of that type, so a type with few pieces
// starts over: with 3 pieces, turn 7 takes index 1.
void Dress(PlayerEquip& figure, int turn) {
    for (EquipType type : kEquipTypes) {
        std::vector<const Equipment*> pieces;
        for (const Equipment& piece : EquipmentData::Packaged().allEquipments) {
            if (piece.equipType == type) pieces.push_back(&piece);
        }
        // A weapon is put on only at turns 1, 5, 9 and so on.
        if (type != EquipType::Weapon || turn % 4 == 1) figure.SetEquip(type, pieces[turn % pieces.size()]);
    }
}

void BuildWardrobe(Object& stage) {
    Object& eye = stage.AddChild("Camera", {0, 3.6f, -14});
    eye.SetEuler({12, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 4.3f;
    camera.backdrop = Backdrop::Color;

    int place = 0;
    for (const auto& mount : MountsData::Packaged().mountsInfos) {
        // Five stands to a row: places 0 to 4 run from x -6 to 6 at the upper height, and place 5
        // begins the lower row at x -6. An eleventh mount would land on the sixth one's spot.
        Object& stand = stage.AddChild(mount.name, {(place % 5 - 2) * 3.0f, place < 5 ? 2.2f : -1.8f, 0});
        stand.SetEuler({0, 130, 0});
        const PlayerFigure figure = AddPlayerFigure(stand);
        // The place also serves as the turn, and is counted on only after the position above has
        // used it.
        Dress(*figure.equip, place++);
        figure.mounts->isInGame = true;
        figure.mounts->SetCurrentMounts(mount.ID);
    }
}

const SceneRegistration kScene("Wardrobe", BuildWardrobe);

}  // namespace
