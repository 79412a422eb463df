// A sprung wheel that carries and drives the PhysicsBody above it. Its object marks the hub of the car at rest, and the
// car faces its body's +z. The wheel is a ray, so nothing collides with it; it rolls on what its layer meets. A
// disabled wheel carries nothing.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class PhysicsBody;

namespace physics {
class Chassis;
}

class WheelCollider : public Component {
public:
    float radius = 0.4f;
    // How far the hub can rise. The springs are tuned to the body's mass by themselves.
    float suspensionTravel = 0.25f;
    // The largest force along the ground, as a multiple of the load.
    float grip = 2.5f;

    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;  // degrees, to the right

    bool IsGrounded() const { return isGrounded_; }
    // For drawing: how far the hub is above its place of rest, and how far the wheel has rolled, in degrees.
    float Lift() const { return lift_; }
    float RollAngle() const { return rollAngle_; }

private:
    friend class physics::Chassis;

    void AtEnable() override;
    void AtDisable() override;

    bool isGrounded_ = false;
    float lift_ = 0;
    float rollAngle_ = 0;
};
