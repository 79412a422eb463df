// Passers-by: a network of waypoints on the pavements, and the walkers who follow it.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class CharacterController;

namespace pedrano {

class Waypoint : public Component {
public:
    Ref<Waypoint> prevWaypoint;  // empty at the ends of a line
    Ref<Waypoint> nextWaypoint;
    float width = 1;  // of the walkway, along the object's x axis
    // Where other lines can be joined. Of several, the last is never taken.
    std::vector<Ref<Waypoint>> branches;
    float branchProbability = 0.5f;

    // Somewhere across the walkway.
    Vec3 GetPosition() const;
};

// Walks the character controller of its object straight to a destination.
class CharacterNavigationController : public Component {
public:
    float playerSpeed = 1;
    float gravityValue = -9.81f;
    float stoppingDistance = 0.3f;  // it stands still within 0.1, so this must be more

    void SetDestination(Vec3 destination);
    bool HasReachedDestination() const { return reachedDestination_; }

private:
    void AtCreation() override;
    void EachFrame() override;

    Ref<CharacterController> controller_;
    Vec3 destination_;
    float fallSpeed_ = 0;
    bool reachedDestination_ = false;
};

// Chooses the next waypoint whenever the walker has arrived.
class WaypointNavigator : public Component {
public:
    Ref<Waypoint> currentWaypoint;  // the one being walked to

private:
    void AtCreation() override;
    void AtStart() override;
    void EachFrame() override;

    Ref<CharacterNavigationController> controller_;
    bool walksBackwards_ = false;
};

// Its children are the waypoints. It puts walkers on them, as its own siblings, so that they go with the world.
class PedestrianSpawner : public Component {
public:
    Template pedestrianTemplate;
    int pedestrianCount = 10;

private:
    void AtStart() override { Start(Spawn()); }
    Routine Spawn();
};

}  // namespace pedrano
