// A car as the player drives it. It is enabled while the player is inside.
#pragma once

#include "engine/kits/traffic/wheel_drive.h"
#include "engine/physics/physics_body.h"

class PlayerCar : public WheelDrive {
public:
    // Set by the template.
    Ref<PhysicsBody> rb;
    Ref<Object> frontHolder;  // holds the trigger by which a car in the traffic feels ahead
    Ref<Object> leftDoor, rightDoor, headCar, rearCar;
    float wheelOffset = 0;  // how far the first set-up moves the wheels

    void SetUpCar(bool isPlayer);
    void SetDrag(float drag) { rb->drag = drag; }
    void SetConstraints(Freeze constraints) { rb->SetConstraints(constraints); }
    void DisableFrontHolder();

    // From the car's middle line to a point that is clear of its right side.
    Vec3 SizeCar() const;
    // The corners by which one walks round it.
    Vec3 HeadLeft() const;
    Vec3 HeadRight() const;
    Vec3 RearLeft() const;
    Vec3 RearRight() const;

private:
    void EachPhysicsStep() override;

    Vec3 lastPosition_;
    float distance_ = 0;   // towards the next metre of the quest
    float deltaTime_ = 0;  // since the city's people were last brought in
};
