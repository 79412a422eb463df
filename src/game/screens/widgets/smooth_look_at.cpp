/*
 * Turns an object towards its target after the frame, either at once or by a share of the
 * remaining turn.
 */
#include "game/screens/widgets/smooth_look_at.h"

#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

void SmoothLookAt::AtStart() {
    // Adds to the constraints the body already has.
    if (const Ref<PhysicsBody> body = object.Get<PhysicsBody>())
        body->SetConstraints(body->Constraints() | Freeze::Rotation);
}

void SmoothLookAt::AfterFrame() {
    if (!target) return;
    if (!smooth) return object.LookAt(target->Position() + offset);
    const Quat facing = LookRotation(target->Position() - object.Position());
    // With a damping of 6 and a frame of 1/60 s, this covers a tenth of the remaining turn.
    object.SetRotation(Slerp(object.Rotation(), facing, Time::Delta() * damping));
}
