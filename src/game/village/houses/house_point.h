// The marker at a house's buy point, coloured by ownership. It is pooled, and lies on the layer "BreakableObject".
#pragma once

#include <array>
#include <vector>

#include "base/color.h"
#include "engine/ui/fwd.h"
#include "game/village/houses/house_manager.h"

class MeshRenderer;

class HousePoint : public Component {
public:
    static constexpr const char* kTemplate = "HousePoint";
    // How near the player stands to a marker's post for it to answer; its disc shows as much.
    static constexpr float kReach = 1.25f;

    HouseManager::MyHouse myHouse;

    // Set by the template.
    Ref<ui::WorldText> nameTxt;
    std::array<Color, 2> activeColors;  // for sale, and owned
    std::vector<Ref<MeshRenderer>> renderers;

    void Initialized(const HouseManager::MyHouse& house);
};
