/*
 * Sets the viewport of the camera on the same object, with or without regard to the safe area.
 */
#include "game/creatures/camera/camera_property_overrider.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"

Rect CameraPropertyOverrider::RectSize() const { return object.Get<Camera>()->viewport; }

Rect CameraPropertyOverrider::SafeSize() const {
    // With the whole screen as base, a 2000 wide screen whose safe area starts at 100 and is 1800
    // wide gives x 0.05 and width 0.9.
    const Vec2 screen = Display::Size();
    const Rect safe = Display::SafeArea();
    const Vec2 share = safe.size / screen;
    const Rect base = BaseRect();
    return {safe.min / screen + base.min / share, share / base.size};
}

void CameraPropertyOverrider::UpdateCameraProperty() {
    object.Get<Camera>()->viewport = isSafeAreaCamera ? SafeSize() : BaseRect();
}
