/*
 * Turns drags and passing time into two angles, and rebuilds the target's local rotation and
 * position from them in each frame.
 */
#include "game/village/views/touch_to_rotate.h"

#include "engine/scene/time.h"

namespace {

constexpr float kSwingPerPixel = 0.01f;
// Just short of a quarter turn, so the cosine stays above 0 and the target cannot swing past the
// pole.
constexpr float kWidestSwing = 89.95f * kDegreesToRadians;

}  // namespace

// Only `angles.y` lasts: the next frame sets the rotation again from `angle_` and `axis`.
void TouchToRotate::SetAngles(Vec3 angles) {
    target->SetLocalEuler(angles);
    angle_ = angles.y;
}

void TouchToRotate::OnDrag(ui::PointerEvent& pointer) {
    isPressed_ = true;
    angle_ -= pointer.delta.x;
    if (rotateX) w_ = Clamp(w_ + kSwingPerPixel * pointer.delta.y, -kWidestSwing, kWidestSwing);
}

void TouchToRotate::EachFrame() {
    if (autoRotation && !isPressed_) angle_ -= Time::Delta() * speed;
    target->SetLocalRotation(AngleAxis(angle_, axis));
    target->SetLocalPosition(center + Vec3(rotateX ? std::cos(w_) * dist : xDist, std::sin(w_) * dist, zDist));
}
