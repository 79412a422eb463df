/*
 * Holds the motion state that a Mover works on while the component is enabled. Setters wake the
 * body only on a real change, and a kinematic body ignores velocities and forces.
 */
#include "engine/physics/physics_body.h"

#include "engine/physics/world/mover.h"
#include "engine/scene/time.h"

PhysicsBody::PhysicsBody() = default;
PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::SetGravity(bool usesGravity) {
    if (std::exchange(usesGravity_, usesGravity) != usesGravity) Wake();
}

void PhysicsBody::SetKinematic(bool isKinematic) {
    if (std::exchange(isKinematic_, isKinematic) == isKinematic) return;
    // Must clear the velocity here, since the setters no longer touch it once the body is
    // kinematic.
    Stop();
    Wake();
}

void PhysicsBody::SetConstraints(Freeze constraints) {
    if (std::exchange(constraints_, constraints) != constraints) Wake();
}

void PhysicsBody::SetVelocity(Vec3 velocity) {
    if (!isKinematic_ && std::exchange(velocity_, velocity) != velocity) Wake();
}

void PhysicsBody::SetAngularVelocity(Vec3 velocity) {
    if (!isKinematic_ && std::exchange(angularVelocity_, velocity) != velocity) Wake();
}

// A force of 6 on a mass of 2 adds 3 * kPhysicsStep to the velocity.
void PhysicsBody::AddForce(Vec3 force) { AddImpulse(force * Time::kPhysicsStep); }

void PhysicsBody::AddVelocityChange(Vec3 change) {
    if (isKinematic_ || change == Vec3(0)) return;
    pendingChange_ += change;
    Wake();
}

void PhysicsBody::Sleep() {
    // This also drops pending changes, so none is left over for when the body wakes.
    Stop();
    isSleeping_ = true;
}

void PhysicsBody::Wake() {
    isSleeping_ = false;
    restingSeconds_ = 0;
}

void PhysicsBody::Stop() { velocity_ = angularVelocity_ = pendingChange_ = {}; }

void PhysicsBody::AtEnable() {
    mover_ = std::make_unique<physics::Mover>(*this);
    Wake();
}

void PhysicsBody::AtDisable() {
    mover_.reset();
    Stop();
}
