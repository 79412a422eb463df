/*
 * Takes the offset from the target once, at creation, and later derives each position from the
 * target's current place plus that offset.
 */
#include "game/village/views/camera_look_at.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

void CameraLookAt::AtCreation() {
    // `distance` counts only here, so changing it later has no effect.
    direct_ = distance * (object.Position() - Target->Position());
    height_ = object.Position().y;
}

void CameraLookAt::UpdatePosition() { object.SetPosition(Place()); }

void CameraLookAt::EachFrame() {
    object.SetPosition(isLerp ? Lerp(object.Position(), Place(), speed * Time::Delta()) : Place());
}

Vec3 CameraLookAt::Place() const {
    const Vec3 place = Target->Position() + direct_;
    return FixedHeight ? WithY(place, height_) : place;
}
