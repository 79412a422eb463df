// An actor that physics moves. It has a speed limit, knows whether it stands on ground, and goes back to the pool when
// it is far from the viewer.
#pragma once

#include <functional>

#include "game/creatures/actors/actor.h"

class PhysicsBody;

class Creature : public Actor {
public:
    bool Ground = false;  // as of the last physics step
    float MaxSpeed = 10;
    Ref<PhysicsBody> m_RigidBody;
    int visibleDistance = 0;  // in blocks, along each axis

    virtual bool CheckGround();
    virtual void CheckDistance();

protected:
    void AtCreation() override;
    void EachPhysicsStep() override;

    // Whether one of the cells under the feet `carries`. None does unless the feet are level with the top of a cell.
    bool StandsOn(const std::function<bool(Int3 cell)>& carries) const;
};
