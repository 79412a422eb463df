#include "game/creatures/camera/first_person_eye.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/camera/person_camera.h"

void FirstPersonEye::AtStart() { object.SetLocalPosition(middle); }

void FirstPersonEye::EachFrame() {
    constexpr float kGlide = 3;  // a second, so that the step to or from the middle is seen as no jump
    back_ = MoveTowards(back_, camera->Distance() == 0 ? kBack : 0, kGlide * Time::Delta());
    // Round the head with the look, in time with the camera: the player's frame does not turn.
    const Vec3 heading = FromEuler(0, camera->object.Euler().y, 0) * kForward;
    object.SetLocalPosition(middle - heading * back_);
}
