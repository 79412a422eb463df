// The runner's home screen: its coins, title, play button and tools, and the popup that offers the tutorial again.
#pragma once

#include "base/ref.h"
#include "engine/ui/fwd.h"

class Object;

namespace runner {

class HomeMenuController;
class MenuTransitionsController;
class PoppingTextScript;

HomeMenuController& AddHome(Object& canvas, MenuTransitionsController& menus, Ref<ui::Text>& coins,
                            Ref<PoppingTextScript>& coinsPop);

}  // namespace runner
