// The enabled wheels of one body, as a vehicle of Bullet's.
#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <vector>

#include "engine/physics/wheel_collider.h"

namespace physics {

class Mover;

class Chassis final : private btVehicleRaycaster {
public:
    Chassis(Mover& mover, std::vector<Ref<WheelCollider>> wheels);

    // None for a body without wheels.
    static std::unique_ptr<Chassis> Assemble(Mover& mover);

    bool IsDriven() const;
    // Lets springs, motors, brakes and tyres push the mover's rigid body.
    void Step(Vec3 massCenter);

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    void Tune(btWheelInfo& info, const WheelCollider& wheel, Vec3 massCenter) const;
    static void ReadBack(const btWheelInfo& info, WheelCollider& wheel);

    Mover& mover_;
    std::vector<Ref<WheelCollider>> wheels_;
    btRaycastVehicle vehicle_;
};

}  // namespace physics
