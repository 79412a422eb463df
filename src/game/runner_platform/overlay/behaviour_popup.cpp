/*
 * Offers the back key, which arrives as Escape, to a popup that is closable and active.
 */
#include "game/runner_platform/overlay/behaviour_popup.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace runner {

bool BackKeyReleased() { return Input::KeyReleased(Key::Escape); }

void BehaviourPopup::EachFrame() {
    if (IsClosable && BackKeyReleased() && object.IsActive()) HandleAndroidBackButton();
}

}  // namespace runner
