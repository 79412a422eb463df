// The brawler's canvas: its menu, HUD, shop and popups, with their MainScreenCtrl.
#pragma once

#include "base/ref.h"

class GameJoystick;
class Object;

namespace brawlix {

struct BrawlerScreens {
    Ref<GameJoystick> joystick;
    Ref<Object> popupLose, popupWin;
};

// Also adds the stage of the shop's preview, far below the arena and on Constant::layerPreview.
BrawlerScreens AddScreens(Object& root);

}  // namespace brawlix
