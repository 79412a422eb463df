// An actor that physics moves. It has a speed limit, knows whether it stands on ground, and goes back to the pool when
// it is far from the viewer.
#pragma once

#include <functional>

#include "game/creatures/actors/actor.h"

class PhysicsBody;
struct Vector3i;
struct Voxel;

class Creature : public Actor {
public:
    bool Ground = false;  // as of the last physics step
    float MaxSpeed = 10;
    Ref<PhysicsBody> m_RigidBody;
    int visibleDistance = 0;  // in blocks, along each axis

    virtual bool CheckGround();
    virtual void CheckDistance();

protected:
    // How far above the floor of its cell furniture is looked for.
    static constexpr float kPropReach = 1.25f;

    void AtCreation() override;
    void EachPhysicsStep() override;

    // A block to stand on: no plant, liquid or door.
    static bool IsFirm(const Voxel& voxel);
    // Whether one of the cells under the feet `carries`. None does unless the feet are level with the top of a cell.
    bool StandsOn(const std::function<bool(Vector3i cell)>& carries) const;
};
