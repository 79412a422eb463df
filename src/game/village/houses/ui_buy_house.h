// The HUD's panel for the house at whose marker the player stands. Tapping it opens the preview.
#pragma once

#include "engine/ui/fwd.h"
#include "game/village/houses/house_manager.h"

class UIBuyHouse : public Component {
public:
    // Set by the template.
    Ref<ui::Text> nameTxt, descTxt;

    // Adds a hidden panel, which has its size but is left for the HUD to place.
    static UIBuyHouse& AddTo(Object& hud);

    void Initialized(const HouseManager::MyHouse& house);
    void OnClickView();
};
