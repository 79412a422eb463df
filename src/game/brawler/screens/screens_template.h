// The brawler's canvas: its menu, HUD, shop and popups, with their MainScreenCtrl.
#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/ui/fwd.h"

class GameJoystick;
class Object;

namespace brawlix {

struct BrawlerScreens {
    Ref<GameJoystick> joystick;
    Ref<Object> popupLose, popupWin;
    std::vector<Ref<ui::Element>> menuPieces;  // what of the menu lies over the arena
    std::vector<Ref<ui::Element>> topPieces;   // what of the HUD hangs from the top over the fight
};

// Also adds the stage of the shop's preview, far below the arena and on Constant::layerPreview.
BrawlerScreens AddScreens(Object& root);

}  // namespace brawlix
