/*
 * Carries a body through physics steps, keeping its true pose apart from the one shown on its
 * object. Prepare settles the true pose, BeginStep loads the Bullet body with mass, pose and
 * velocities, and FinishStep reads the solved velocities back and moves the pose on. Between
 * steps, a blend of the last two poses is shown. Before each of these showings the object is
 * compared with what was last shown, so that a move made elsewhere counts as a teleport and is not
 * overwritten.
 */
#include "engine/physics/world/mover.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

#include "engine/physics/physics.h"
#include "engine/physics/shapes/bullet_math.h"
#include "engine/physics/world/chassis.h"
#include "engine/physics/world/fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kRestingSpeed = 0.05f;
constexpr float kSecondsToFallAsleep = 0.5f;
constexpr float kFastestSpin = 20;
constexpr float kLeastMass = 1e-4f;
// A body is no easier to turn than a cube of this size, however small its colliders are.
constexpr float kLeastSizeForInertia = 0.05f;
// Reading a rotation as angles and writing it back changes it by about this much.
constexpr float kRotationRounding = 1e-5f;
constexpr float kLeastFreeShare = 0.05f;

std::map<uint64_t, Mover*> movers;
uint64_t nextId = 1;

// Clamped so that strong drag stops a body but never reverses it: where drag times step is 1.5,
// this gives 0 and not -0.5.
float LeftAfterDrag(float drag) { return Clamp01(1 - drag * kStep); }

// A quaternion and its negative are the same rotation, so the nearer of the two counts.
bool IsSameRotation(Quat a, Quat b) { return std::min(glm::length(a - b), glm::length(a + b)) < kRotationRounding; }

}  // namespace

Mover::Mover(PhysicsBody& body)
    : body(body), id_(nextId++), rigidBody_(std::make_unique<btRigidBody>(1, nullptr, nullptr)) {
    // Bullet turns gyroscopic forces on by default; this leaves them out.
    rigidBody_->setFlags(0);
    pose_ = previousPose_ = shownPose_ = {body.object.Position(), body.object.Rotation()};
    movers.emplace(id_, this);
    NoteKinBelow();
}

Mover::~Mover() {
    movers.erase(id_);
    // Walks a copy, because LeaveMover erases from fixtures_. The notice lets each fixture look
    // for another body above it at the next CatchUp.
    for (Fixture* fixture : std::vector(fixtures_)) {
        fixture->LeaveMover();
        fixture->NoteKinChanged();
    }
}

const std::map<uint64_t, Mover*>& Mover::All() { return movers; }

// Null when there is no body above, or when that body has no mover.
Mover* Mover::Above(const Object& object) {
    const Ref<PhysicsBody> body = object.GetInParents<PhysicsBody>();
    return body ? body->mover_.get() : nullptr;
}

void Mover::NoteKinBelow() const {
    for (const Ref<Collider>& collider : body.object.GetAllInChildren<Collider>()) {
        if (Fixture* fixture = Fixture::Of(*collider)) fixture->NoteKinChanged();
    }
}

void Mover::Add(Fixture& fixture) {
    fixtures_.push_back(&fixture);
    if (!fixture.isTrigger) solids_.push_back(&fixture);
}

void Mover::Remove(Fixture& fixture) {
    std::erase(fixtures_, &fixture);
    std::erase(solids_, &fixture);
}

void Mover::NoteWheelsChanged() {
    needsChassis_ = true;
    Disturb();
}

// The division brings the bits for x, y and z of the wanted group down to 1, 2 and 4, so these
// must follow each other in Freeze. A quotient of 2 gives (1, 0, 1): only y is frozen.
Vec3 Mover::FreeAxes(Freeze firstAxis) const {
    const int frozen = static_cast<int>(body.constraints_) / static_cast<int>(firstAxis);
    return {!(frozen & 1), !(frozen & 2), !(frozen & 4)};
}

// For a body that cannot turn, a unit direction must keep enough length along the free axes. With
// y frozen, (0, 1, 0) keeps nothing, while (0.6, 0.8, 0) keeps 0.6 and passes.
bool Mover::CanGiveWay(Vec3 direction) const {
    return CanTurn() || Length(direction * FreeAxes(Freeze::PositionX)) > kLeastFreeShare;
}

void Mover::Disturb() {
    if (body.isSleeping_) body.Wake();
}

// Position and rotation count separately: a creature that is turned in every frame must not lose its true position.
void Mover::AcceptTeleport() {
    // All three poses are set, or the body would be seen sliding from the old place to the new
    // one.
    if (const Vec3 position = body.object.Position(); position != shownPose_.position) {
        pose_.position = previousPose_.position = shownPose_.position = position;
        body.Wake();
    }
    if (const Quat rotation = body.object.Rotation(); !IsSameRotation(rotation, shownPose_.rotation)) {
        pose_.rotation = previousPose_.rotation = shownPose_.rotation = rotation;
        body.Wake();
    }
}

void Mover::Show(const Pose& pose) {
    Object& object = body.object;
    if (pose.position != shownPose_.position) object.SetPosition(pose.position);
    if (!IsSameRotation(pose.rotation, shownPose_.rotation)) object.SetRotation(pose.rotation);
    // Read back rather than copied from `pose`: the object may return slightly different numbers,
    // which AcceptTeleport would take for a teleport.
    shownPose_ = {object.Position(), object.Rotation()};
}

void Mover::ShowTruePose() {
    AcceptTeleport();
    Show(pose_);
}

// Only the object gets the blend; pose_ stays true. From x = 2 to x = 3, a fraction of 0.25 shows
// 2.25.
void Mover::ShowPoseBetweenSteps(float fraction) {
    AcceptTeleport();
    const bool isTurning = previousPose_.rotation != pose_.rotation;
    Show({Lerp(previousPose_.position, pose_.position, fraction),
          isTurning ? Slerp(previousPose_.rotation, pose_.rotation, fraction) : pose_.rotation});
}

void Mover::Prepare() {
    // Comes first, since it replaces any blended pose on the object and takes in teleports before
    // the pose is kept as the previous one.
    ShowTruePose();
    previousPose_ = pose_;
    if (std::exchange(needsChassis_, false)) chassis_ = Chassis::Assemble(*this);
    if (chassis_ && chassis_->IsDriven()) body.Wake();
    if (!CanMove()) body.Stop();
}

void Mover::BeginStep() {
    isInStep_ = true;
    const Vec3 freeMoves = FreeAxes(Freeze::PositionX);
    const Vec3 freeTurns = FreeAxes(Freeze::RotationX);
    btRigidBody& rigid = *rigidBody_;
    rigid.setLinearFactor(ToBullet(freeMoves));
    rigid.setAngularFactor(ToBullet(freeTurns));
    rigid.setLinearVelocity(ToBullet(body.velocity_ * freeMoves));
    rigid.setAngularVelocity(ToBullet(body.angularVelocity_ * freeTurns * LeftAfterDrag(body.angularDrag)));
    // Must come before the transform and the chassis, which both use massCenter_. Bullet places a
    // body by its centre of mass, not by its object's origin.
    MeasureMass();
    rigid.setCenterOfMassTransform(
        btTransform(ToBullet(pose_.rotation), ToBullet(pose_.position + pose_.rotation * massCenter_)));
    // Before gravity, which the dampers would take for a fall.
    if (chassis_) chassis_->Step(massCenter_);

    const Vec3 gravity = body.usesGravity_ ? Physics::kGravity * kStep : Vec3(0);
    // Starts from Bullet's velocity, not the body's, to include what the chassis did. The pending
    // change is taken out, so it acts once.
    const Vec3 velocity = FromBullet(rigid.getLinearVelocity()) + std::exchange(body.pendingChange_, {}) + gravity;
    rigid.setLinearVelocity(ToBullet(velocity * freeMoves * LeftAfterDrag(body.drag)));
}

// The mass is taken to fill the box round the solid colliders.
void Mover::MeasureMass() {
    const float mass = std::max(body.mass, kLeastMass);
    // Bullet takes an inertia of 0 as one that no torque can turn.
    if (!CanTurn()) {
        massCenter_ = {};
        return rigidBody_->setMassProps(mass, {0, 0, 0});
    }
    const glm::mat3 toBody = glm::mat3_cast(Inverse(pose_.rotation));
    // A body without solid colliders counts as a cube of size 1 round its origin. The first solid
    // replaces this cube, so that it does not enlarge the real extent.
    Bounds extent = Bounds::Around({}, Vec3(1));
    for (const Fixture* fixture : solids_) {
        const Solid& solid = fixture->GetSolid();
        const Bounds part = Bounds::Around(toBody * (solid.center - pose_.position),
                                           2.0f * TurnedHalfSize(toBody * solid.axes, solid.shape->halfSize));
        if (fixture == solids_.front()) extent = part;
        extent.Include(part);
    }
    massCenter_ = body.centerOfMass ? *body.centerOfMass * body.object.WorldScale() : extent.Center();
    radius_ = Length(extent.HalfSize());

    const Vec3 size = glm::max(extent.Size(), kLeastSizeForInertia);
    // The inertia of a solid box: for each axis, the squares of the other two sizes times mass /
    // 12. Size (1, 2, 3) and mass 12 give (13, 10, 5).
    rigidBody_->setMassProps(mass, ToBullet((LengthSquared(size) - size * size) * (mass / 12)));
}

// Roughly how far a point of the body can travel in this step, with spin counted at the box's
// corner. It is 0 outside BeginStep to FinishStep.
float Mover::Stride() const {
    if (!isInStep_) return 0;
    return (rigidBody_->getLinearVelocity().length() + rigidBody_->getAngularVelocity().length() * radius_) * kStep;
}

void Mover::FinishStep() {
    isInStep_ = false;
    body.velocity_ = FromBullet(rigidBody_->getLinearVelocity());
    body.angularVelocity_ = ClampLength(FromBullet(rigidBody_->getAngularVelocity()), kFastestSpin);

    // The solver has already moved the rigid body out of what it penetrated.
    btTransform moved;
    btTransformUtil::integrateTransform(rigidBody_->getWorldTransform(), rigidBody_->getLinearVelocity(),
                                        ToBullet(body.angularVelocity_), kStep, moved);
    if (CanTurn()) pose_.rotation = glm::normalize(FromBullet(moved.getRotation()));
    // Goes back from the centre of mass to the object's origin, which needs the new rotation and
    // so must follow it.
    const Vec3 position = FromBullet(moved.getOrigin()) - pose_.rotation * massCenter_;
    const Vec3 freeMoves = FreeAxes(Freeze::PositionX);
    for (int axis = 0; axis < 3; ++axis) {
        // Frozen axes keep their exact old value, so rounding cannot make them drift.
        if (freeMoves[axis] != 0) pose_.position[axis] = position[axis];
    }
    Show(pose_);
    FallAsleepAtRest();
}

void Mover::FallAsleepAtRest() {
    // The distance covered counts too, because a body pushed out of another can move with hardly
    // any velocity.
    const float speed = std::max(Length(body.velocity_), Distance(pose_.position, previousPose_.position) / kStep);
    const bool isResting = speed + Length(body.angularVelocity_) * radius_ < kRestingSpeed;
    // One restless step starts the count again, so the rest must be unbroken.
    body.restingSeconds_ = isResting ? body.restingSeconds_ + kStep : 0;
    if (body.restingSeconds_ > kSecondsToFallAsleep) body.Sleep();
}

}  // namespace physics
