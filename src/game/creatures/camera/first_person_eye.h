// The point on the player that the camera follows. In first person it sits at the back of the head, on the far side
// from where the player looks. A wall that the body touches then lies twice as far off, the picture spans more than a
// block of it, and it shows as its tiles; from the body's middle, one tile filled the screen. Any view from a distance,
// as while the player shoots or talks, orbits the middle of the head.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class PersonCamera;

class FirstPersonEye : public Component {
public:
    // From the middle of the head, as far as the body's back while it faces a wall.
    static constexpr float kBack = 0.3f;

    Ref<PersonCamera> camera;
    Vec3 middle;  // of the head, in the player's frame

private:
    void AtStart() override;
    // Before the camera moves for the frame.
    void EachFrame() override;

    float back_ = 0;
};
