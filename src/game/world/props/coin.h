// A dropped coin: it falls, comes to rest, and flies to a player who comes near. It is "Coin" in the item pool.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class Coin : public Component {
public:
    bool isMovingToPlayer = false;

    // Takes a coin from the pool and throws it. If nobody collects it, it goes back after a while.
    static Coin& Drop(Vec3 position, Vec3 force, float lifeSeconds = 10);

    // False when it is already on its way.
    bool MoveToPlayer(const Object& player);

private:
    void AtEnable() override;
    void EachPhysicsStep() override;
    void AtContactBegin(const Contact& contact) override { AtContactStay(contact); }
    void AtContactStay(const Contact& contact) override;
    void ShrinkAway(float seconds, float delay = 0);
};
