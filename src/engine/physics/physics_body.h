// Lets gravity, forces and collisions move an object. The colliders on it and beneath it make up its shape. Writing the
// object's position or rotation teleports the body and keeps its velocity; deactivating it brings it to rest.
#pragma once

#include <memory>
#include <optional>

#include "base/math.h"
#include "engine/scene/component.h"

namespace physics {
class Mover;
}

// The world's axes along and about which a body cannot move.
enum class Freeze {
    None = 0,
    PositionX = 2,
    PositionY = 4,
    PositionZ = 8,
    RotationX = 16,
    RotationY = 32,
    RotationZ = 64,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(static_cast<int>(a) | static_cast<int>(b)); }

class PhysicsBody : public Component {
public:
    float mass = 1;
    // Each step takes drag * step of the velocity away, so from 50 up nothing is left of it.
    float drag = 0;
    float angularDrag = 0.05f;
    // In the object's own space. Without one, the middle of the solid colliders.
    std::optional<Vec3> centerOfMass;
    // Outside physics steps the object then shows a pose between the last two steps, so that it moves smoothly at any
    // frame rate. Set it on whatever the camera follows or the eye lingers on.
    bool interpolate = false;

    PhysicsBody();
    ~PhysicsBody() override;

    bool UsesGravity() const { return usesGravity_; }
    void SetGravity(bool usesGravity);
    // A kinematic body moves only by its transform. It pushes others aside, and has no velocity.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);
    Freeze Constraints() const { return constraints_; }
    void SetConstraints(Freeze constraints);

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    // Radians a second about the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 velocity);

    // These add up and act in the next step, on top of whatever velocity the body has by then. A force lasts that step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse) { AddVelocityChange(impulse / mass); }
    void AddVelocityChange(Vec3 change);

    // A body that has rested for a while falls asleep and costs nothing. It wakes when it is pushed or moved, when one
    // of its switches changes, and when a collider next to it moves, changes or goes. Setting what it already has and
    // adding zero do not wake it.
    bool IsSleeping() const { return isSleeping_; }
    void Sleep();
    void Wake();

private:
    friend class physics::Mover;

    void AtEnable() override;
    void AtDisable() override;
    void Stop();

    std::unique_ptr<physics::Mover> mover_;  // while it is in the world
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 pendingChange_;
    Freeze constraints_ = Freeze::None;
    bool usesGravity_ = true;
    bool isKinematic_ = false;
    bool isSleeping_ = false;
    float restingSeconds_ = 0;
};
