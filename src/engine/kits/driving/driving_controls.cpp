/*
 * Sums the movement axes and the pushes of the held areas of the most recently enabled controls,
 * then clamps, so that a key and a button together still give at most 1.
 */
#include "engine/kits/driving/driving_controls.h"

#include "engine/input/input.h"
#include "engine/kits/driving/press_area.h"

namespace {

Ref<DrivingControls> current;

}  // namespace

void DrivingControls::AtEnable() { current = this; }

Vec2 DrivingControls::Axes() {
    Vec2 axes;
    if (!current || !current->HoldsKeysBack()) axes = {Input::Axis("Horizontal"), Input::Axis("Vertical")};
    if (current) {
        for (const Ref<PressArea>& area : current->moveBtn) {
            if (area && area->IsPressed()) axes += area->push;
        }
    }
    return glm::clamp(axes, -1.0f, 1.0f);
}
