// A car that the Traffic can drive. It is enabled exactly while it is being driven, and its body is kinematic for that
// time. Its pivot follows the lane, facing +z.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

class CarLights;
class Collider;

class TrafficCar : public Component {
public:
    // A box that reaches `lookAhead` beyond the bumper, centred on an object of its own below the car. The car waits
    // while it holds a solid collider on one of the `obstacles` layers that has a body or is a character controller.
    // The Traffic lays that object along the road ahead at the height that it was given, round a turn as well, so that
    // a car waits for what stands in its way and not for someone on the pavement that its nose points at.
    Ref<Collider> frontTrigger;
    LayerMask obstacles = LayerMask::All();
    float length = 4;
    float lookAhead = 4;

    // These may be left out.
    Ref<CarLights> lights;
    std::vector<Ref<Object>> wheelModels;  // rolled about their x axes
    float wheelRadius = 0.4f;

    void StartDriving() { SetEnabled(true); }
    // Disables the component and hands the body back to physics.
    void StopDriving() { SetEnabled(false); }

    // A held car brakes and waits where it stands, as it does for what is ahead, until it is let go. It stays in the
    // traffic, and the cars behind it queue.
    void Hold(bool held) { isHeld_ = held; }
    bool IsHeld() const { return isHeld_; }

    float Speed() const { return speed_; }

    // ---- For the Traffic

    // Speeds up or brakes towards the speed, and says how far that takes the car in this time.
    float Advance(float wantedSpeed, float seconds);
    bool IsBlocked() const;
    // Gives what stands in the box and may be moved aside a push towards the car's right, the side of the kerb.
    void NudgeAside();
    // Whether a car would have to wait for it. Cars in the traffic keep apart by other means.
    static bool IsObstacle(const Collider& collider);

protected:
    // What a car that has waited for it a while may push out of its way; by default nothing.
    virtual bool MayNudge(const Collider& collider) const;

    void AtEnable() override;
    void AtDisable() override;

private:
    float speed_ = 0;
    bool isHeld_ = false;
};
