// A PhysicsBody as the world knows it, for as long as the body is in it. It keeps the true pose, which the object's
// transform shows or lags behind, and lends the body to Bullet's solver for each step.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/physics_body.h"

class btRigidBody;

namespace physics {

class Chassis;
class Fixture;

class Mover {
public:
    PhysicsBody& body;

    explicit Mover(PhysicsBody& body);
    Mover(const Mover&) = delete;
    ~Mover();

    // In the order in which they entered the world.
    static const std::map<uint64_t, Mover*>& All();
    // Of the nearest body on or above the object.
    static Mover* Above(const Object& object);

    // Those of its fixtures that are not triggers.
    const std::vector<Fixture*>& Solids() const { return solids_; }
    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    void NoteWheelsChanged();

    bool CanMove() const { return !body.isKinematic_ && body.constraints_ != Freeze::All; }
    bool CanTurn() const { return FreeAxes(Freeze::RotationX) != Vec3(0); }
    bool CanGiveWay(Vec3 direction) const;
    bool IsAwake() const { return CanMove() && !body.isSleeping_; }
    // Wakes it if it sleeps, without keeping it from falling asleep if it does not.
    void Disturb();

    // ---- A frame

    void ShowTruePose();
    void ShowPoseBetweenSteps(float fraction);

    // ---- A step

    // Takes over whatever has been done to the object and its wheels since the last step.
    void Prepare();
    // Applies forces and drag, and fills the rigid body for the solver.
    void BeginStep();
    bool IsInStep() const { return isInStep_; }
    btRigidBody& RigidBody() const { return *rigidBody_; }
    // How far any point of it can get in this step.
    float Stride() const;
    void FinishStep();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Vec3 FreeAxes(Freeze firstAxis) const;
    void AcceptTeleport();
    void Show(const Pose& pose);
    void MeasureMass();
    void FallAsleepAtRest();
    void NoteKinBelow() const;

    const uint64_t id_;
    std::vector<Fixture*> fixtures_;
    std::vector<Fixture*> solids_;
    std::unique_ptr<btRigidBody> rigidBody_;
    std::unique_ptr<Chassis> chassis_;

    Pose pose_;
    Pose previousPose_;
    Pose shownPose_;   // as read back from the object; any other pose there was written by someone else
    Vec3 massCenter_;  // along the body's axes
    float radius_ = 0;
    bool needsChassis_ = true;
    bool isInStep_ = false;
};

}  // namespace physics
