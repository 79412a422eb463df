// A car of the city's traffic, which bullets can blow up.
#pragma once

#include "engine/kits/traffic/traffic_car.h"
#include "game/creatures/weapons/bullet.h"

class VehicleComponent : public TrafficCar, public Shootable {
public:
    static constexpr int MaxHealth = 5;
    static constexpr const char* kExplosion = "ClusterExplosionRed";  // in the item pool

    int health = MaxHealth;

    void OnTakeDame() override;

private:
    // Animals and city people who stand in the road, but not the player, nor someone in conversation with him.
    bool MayNudge(const Collider& collider) const override;
    void AtEnable() override;
};
