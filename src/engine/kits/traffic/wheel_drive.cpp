/*
 * Turns the driver's axes into motor torque, brake torque and steering on each physics step, and
 * poses the drawn wheels from their colliders on each frame. SetWheels is the one place that
 * writes to the colliders, and they keep what it wrote last until the next call.
 */
#include "engine/kits/traffic/wheel_drive.h"

#include "engine/kits/driving/driving_controls.h"
#include "engine/kits/traffic/car_lights.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

// The pedal against the way of travel brakes down to this speed, and then drives.
constexpr float kStandstillSpeed = 0.6f;
constexpr float kReverseShareOfTopSpeed = 0.45f;
// As shares of the motor's torque, on each wheel.
constexpr float kFootBrake = 1.1f;
constexpr float kEngineBrake = 0.2f;
// Keys and press areas are all or nothing, so the wheel takes time to turn, and turns less at speed.
constexpr float kSteeringDegreesPerSecond = 150;
constexpr float kSteeringShareAtTopSpeed = 0.3f;

void Pose(const Ref<Object>& model, const WheelCollider& wheel) {
    if (!model) return;
    model->SetPosition(wheel.object.Position() + wheel.object.Up() * wheel.Lift());
    model->SetRotation(wheel.object.Rotation() * FromEuler(wheel.RollAngle(), wheel.steerAngle, 0));
}

}  // namespace

void WheelDrive::AtEnable() {
    body_ = object.Get<PhysicsBody>();
    body_->interpolate = true;
    if (centerOfMass) body_->centerOfMass = object.ToLocal(centerOfMass->Position());
}

void WheelDrive::EachPhysicsStep() {
    const Vec2 axes = DrivingControls::Axes();
    const float speed = Dot(body_->Velocity(), object.Forward());
    // At half the top speed the share is 0.65, so 35 degrees of lock become 22.75.
    const float steeringShare = Lerp(1, kSteeringShareAtTopSpeed, std::abs(speed) / topSpeed);
    steerAngle_ =
        MoveTowards(steerAngle_, axes.x * maxSteeringAngle * steeringShare, kSteeringDegreesPerSecond * Time::Delta());

    // The product is negative only when the pedal points against the way the car is rolling,
    // forwards or backwards.
    const bool isBraking = axes.y * speed < 0 && std::abs(speed) > kStandstillSpeed;
    if (isBraking || axes.y == 0) {
        SetWheels(0, maxMotorTorque * (isBraking ? kFootBrake : kEngineBrake));
    } else {
        // Squaring the share makes the torque fade late and ignores the sign of the speed: 8 of 16
        // leaves three quarters of it, and 16 none. In reverse it runs out at 7.2.
        const float share = speed / (axes.y > 0 ? topSpeed : topSpeed * kReverseShareOfTopSpeed);
        SetWheels(axes.y * maxMotorTorque * Clamp01(1 - share * share), 0);
    }
    if (lightsComponent) lightsComponent->Show(isBraking, !isBraking && axes.y < 0);
}

void WheelDrive::EachFrame() {
    for (const AxleInfo& axle : axleInfos) {
        Pose(axle.leftModel, *axle.leftWheel);
        Pose(axle.rightModel, *axle.rightWheel);
    }
}

void WheelDrive::AtDisable() {
    // The brakes stay on after this, so a car that nobody drives is held, with its wheels still
    // steered as they were.
    SetWheels(0, maxMotorTorque * kFootBrake);
    if (lightsComponent) lightsComponent->Show(false, false);
}

void WheelDrive::SetWheels(float motorTorque, float brakeTorque) {
    for (const AxleInfo& axle : axleInfos) {
        for (const Ref<WheelCollider>& wheel : {axle.leftWheel, axle.rightWheel}) {
            if (!wheel) continue;
            // Only motor axles are driven, but the brake acts on every wheel.
            wheel->motorTorque = axle.motor ? motorTorque : 0;
            wheel->brakeTorque = brakeTorque;
            wheel->steerAngle = axle.steering ? steerAngle_ : 0;
        }
    }
}
