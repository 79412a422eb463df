// A wild or owned animal.
#pragma once

#include "game/creatures/roaming/wanderer.h"

class Animal : public Wanderer {
public:
    // Set by the template.
    bool isPlonko = false;  // counted apart by the quests, and has a sound switch of its own
    bool isfly = false;

    Animal();

    bool ClickAction(Object& go, Vec3 hitPoint) override;
    void CheckDistance() override;

private:
    Vec3 ChooseTarget() const override;
    bool CanBeBlocked() const override { return !isfly; }
    void OnGreeting() override;
    void CallWhileIdle() override;
    void OnKilled() override;
};

// Keeps the height at which it was put, and is never culled.
class FlyAnimal : public Animal {
public:
    bool CheckGround() override { return true; }
    Vec3 FindTargetInView(const Collider& collider, float dist) const override;

private:
    void EachPhysicsStep() override { UpdatePosition(); }
};
