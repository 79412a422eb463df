// Drives a car on its wheel colliders by the DrivingControls, for as long as it is enabled. It sits on the object of
// the car's body. The torque's default suits a mass of about 1000.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

class CarLights;
class PhysicsBody;
class WheelCollider;

struct AxleInfo {
    Ref<WheelCollider> leftWheel;
    Ref<WheelCollider> rightWheel;
    bool motor = false;
    bool steering = false;
    // What is drawn, if anything: each is put where its wheel is, steered and rolled about its x axis.
    Ref<Object> leftModel;
    Ref<Object> rightModel;
};

class WheelDrive : public Component {
public:
    std::vector<AxleInfo> axleInfos;
    Ref<Object> centerOfMass;    // may be missing; keep it about as low as the hubs
    Ref<Object> wheelTransform;  // the parent of the wheel colliders
    Ref<CarLights> lightsComponent;
    float maxMotorTorque = 1400;  // for each driven wheel
    float maxSteeringAngle = 35;
    float topSpeed = 16;

protected:
    void AtEnable() override;
    void EachPhysicsStep() override;
    void EachFrame() override;
    void AtDisable() override;

private:
    void SetWheels(float motorTorque, float brakeTorque);

    Ref<PhysicsBody> body_;
    float steerAngle_ = 0;
};
