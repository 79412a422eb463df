/*
 * Tells the mover above, when a wheel is enabled or disabled, to reassemble its chassis the next
 * time it prepares.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/world/mover.h"

namespace {

void TellBodyAbove(const Object& wheel) {
    if (physics::Mover* mover = physics::Mover::Above(wheel)) mover->NoteWheelsChanged();
}

}  // namespace

void WheelCollider::AtEnable() { TellBodyAbove(object); }

void WheelCollider::AtDisable() {
    isGrounded_ = false;
    lift_ = 0;
    TellBodyAbove(object);
}
