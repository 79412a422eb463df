/*
 * Turns the speed that the flow asks for into motion: Advance eases the car's own speed towards it
 * and returns a distance, and the caller moves the car. IsBlocked and NudgeAside share one box and
 * one test, to stop for what is there or to push it.
 */
#include "engine/kits/traffic/traffic_car.h"

#include "engine/kits/traffic/car_lights.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"

namespace {

constexpr float kAcceleration = 3.5f;
// From a speed of 7 this stops a car in half a second.
constexpr float kHardBraking = 14;
// Sideways, as of a gentle shove.
constexpr float kNudgeSpeed = 2.5f;

}  // namespace

float TrafficCar::Advance(float wantedSpeed, float seconds) {
    // Zero counts as braking even at rest, so the brake lights stay lit while the car waits.
    const bool isBraking = wantedSpeed < speed_ || wantedSpeed == 0;
    speed_ = MoveTowards(speed_, wantedSpeed, (isBraking ? kHardBraking : kAcceleration) * seconds);
    const float distance = speed_ * seconds;
    if (lights) lights->Show(isBraking, false);
    for (const Ref<Object>& wheel : wheelModels) wheel->Rotate(kRight * (distance / wheelRadius * kRadiansToDegrees));
    return distance;
}

bool TrafficCar::IsBlocked() const {
    if (!frontTrigger) return false;
    const std::vector<Ref<Collider>> ahead = Physics::Overlap(*frontTrigger, obstacles, Triggers::Skip);
    return std::any_of(ahead.begin(), ahead.end(), [](const Ref<Collider>& each) { return IsObstacle(*each); });
}

void TrafficCar::NudgeAside() {
    if (!frontTrigger) return;
    const Vec3 side = WithY(object.Right(), 0);
    for (const Ref<Collider>& each : Physics::Overlap(*frontTrigger, obstacles, Triggers::Skip)) {
        const Ref<PhysicsBody> body = each->Body();
        if (!body || body->IsKinematic() || !IsObstacle(*each) || !MayNudge(*each)) continue;
        const float sideways = Dot(body->Velocity(), side);
        // Only tops the speed up: a body already moving aside at 1 gains 1.5, so repeated calls
        // don't add up.
        if (sideways < kNudgeSpeed) body->AddVelocityChange(side * (kNudgeSpeed - sideways));
    }
}

bool TrafficCar::MayNudge(const Collider&) const { return false; }

bool TrafficCar::IsObstacle(const Collider& collider) {
    const Ref<TrafficCar> car = collider.object.GetInParents<TrafficCar>();
    // A car that is not running goes on to the test below, so one left on the road with a body
    // blocks it.
    if (car && car->IsRunning()) return false;
    return collider.Body() || dynamic_cast<const CharacterController*>(&collider);
}

void TrafficCar::AtEnable() {
    if (const Ref<PhysicsBody> body = object.Get<PhysicsBody>()) body->SetKinematic(true);
}

void TrafficCar::AtDisable() {
    // A car that is used again sets off from rest.
    speed_ = 0;
    isHeld_ = false;
    if (lights) lights->Show(false, false);
    if (const Ref<PhysicsBody> body = object.Get<PhysicsBody>()) body->SetKinematic(false);
}
