// The figure that outfits fit, for the player, the shop's previews and the city's people.
#pragma once

#include <string>

#include "engine/scene/template.h"

class PlayerAnim;
class PlayerEquip;
class PlayerMounts;

// Builds the figure into the object, with its feet at the origin and with the nodes of plans/figure.plan, so that it
// plays those gaits. Nothing animates it yet.
PlayerEquip& BuildDressedFigure(Object& figure, bool armed = true);

struct PlayerFigure {
    Ref<PlayerEquip> equip;
    Ref<PlayerAnim> anim;
    Ref<PlayerMounts> mounts;
};

// Adds a child 1 below the parent that is dressed, animated and able to ride. Its mounts become its siblings.
PlayerFigure AddPlayerFigure(Object& parent);

inline constexpr const char* kMountRootBone = "Model/Body";
// A model of mounts/ with a file of Clips/Mounts. Once the game has shrunk it, it stands where the figure would.
Template MountTemplate(const std::string& model, const std::string& clips);
