#include "engine/physics/world/chassis.h"

#include "engine/physics/physics.h"
#include "engine/physics/shapes/bullet_math.h"
#include "engine/physics/world/fixture.h"
#include "engine/physics/world/mover.h"
#include "engine/physics/world/rays.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace physics {
namespace {

// How far the car's weight presses the springs together, as a share of their travel.
constexpr float kSag = 0.5f;
// Of the damping at which the springs would just not swing.
constexpr float kDampingRatio = 0.6f;
// Tyres push sideways almost level with the centre of mass, so that a car leans in a bend but does not roll over.
constexpr float kRollInfluence = 0.15f;

}  // namespace

Chassis::Chassis(Mover& mover, std::vector<Ref<WheelCollider>> wheels)
    : mover_(mover), wheels_(std::move(wheels)), vehicle_({}, &mover.RigidBody(), this) {
    vehicle_.setCoordinateSystem(0, 1, 2);
    for (const Ref<WheelCollider>& wheel : wheels_) {
        vehicle_.addWheel({0, 0, 0}, ToBullet(-kUp), ToBullet(-kRight), 0, wheel->radius, {}, false);
    }
}

std::unique_ptr<Chassis> Chassis::Assemble(Mover& mover) {
    std::vector<Ref<WheelCollider>> wheels = mover.body.object.GetAllInChildren<WheelCollider>();
    std::erase_if(wheels, [](const Ref<WheelCollider>& wheel) { return !wheel->IsRunning(); });
    return wheels.empty() ? nullptr : std::make_unique<Chassis>(mover, std::move(wheels));
}

bool Chassis::IsDriven() const {
    return std::any_of(wheels_.begin(), wheels_.end(), [](const auto& wheel) { return wheel->motorTorque != 0; });
}

void Chassis::Step(Vec3 massCenter) {
    for (int i = 0; i < vehicle_.getNumWheels(); ++i) Tune(vehicle_.getWheelInfo(i), *wheels_[i], massCenter);
    vehicle_.updateVehicle(Time::kPhysicsStep);
    for (int i = 0; i < vehicle_.getNumWheels(); ++i) ReadBack(vehicle_.getWheelInfo(i), *wheels_[i]);
}

// Bullet's stiffness and damping are per unit of the car's mass.
void Chassis::Tune(btWheelInfo& info, const WheelCollider& wheel, Vec3 massCenter) const {
    const Object& car = mover_.body.object;
    const Vec3 hub = Inverse(car.Rotation()) * (wheel.object.Position() - car.Position());
    const float wheelCount = static_cast<float>(wheels_.size());
    const float sag = kSag * wheel.suspensionTravel;
    const float stiffness = -Physics::kGravity.y / sag;

    info.m_chassisConnectionPointCS = ToBullet(hub + kUp * wheel.suspensionTravel - massCenter);
    info.m_wheelsRadius = wheel.radius;
    info.m_suspensionRestLength1 = wheel.suspensionTravel + sag;
    info.m_suspensionStiffness = stiffness / wheelCount;
    info.m_wheelsDampingCompression = 2 * kDampingRatio * std::sqrt(stiffness) / wheelCount;
    info.m_wheelsDampingRelaxation = info.m_wheelsDampingCompression;
    info.m_maxSuspensionForce = BT_LARGE_FLOAT;
    info.m_frictionSlip = wheel.grip;
    info.m_rollInfluence = kRollInfluence;

    info.m_steering = wheel.steerAngle * kDegreesToRadians;
    info.m_engineForce = wheel.motorTorque / wheel.radius;
    info.m_brake = wheel.brakeTorque / wheel.radius * Time::kPhysicsStep;
}

void Chassis::ReadBack(const btWheelInfo& info, WheelCollider& wheel) {
    wheel.isGrounded_ = info.m_raycastInfo.m_isInContact;
    wheel.lift_ = wheel.suspensionTravel - info.m_raycastInfo.m_suspensionLength;
    wheel.rollAngle_ = Repeat(info.m_rotation * kRadiansToDegrees, 360);
}

void* Chassis::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const float length = from.distance(to);
    const Layer layer = wheels_.front()->object.GetLayer();
    const std::optional<RayHit> hit = NearestHit(
        {FromBullet(from), FromBullet(to - from) / length}, length, Among::Solids,
        [&](const Fixture& each) { return each.GetMover() != &mover_ && Physics::LayersMeet(layer, each.GetLayer()); });
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->point);
    result.m_hitNormalInWorld = ToBullet(hit->normal);
    result.m_distFraction = hit->distance / length;
    // Bullet asks only whether there is ground, and takes it to stand still.
    return this;
}

}  // namespace physics
