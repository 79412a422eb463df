#include "game/creatures/streets/pedestrians.h"

#include "base/random.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace pedrano {
namespace {

constexpr float kStandsWithin = 0.1f;

}  // namespace

Vec3 Waypoint::GetPosition() const { return object.Position() + object.Right() * width * (0.5f - Random::Value()); }

void CharacterNavigationController::AtCreation() { controller_ = object.Get<CharacterController>(); }

void CharacterNavigationController::SetDestination(Vec3 destination) {
    destination_ = destination;
    reachedDestination_ = false;
}

void CharacterNavigationController::EachFrame() {
    const Vec3 way = destination_ - object.Position();
    reachedDestination_ = Length(way) < stoppingDistance;
    if (Length(way) <= kStandsWithin) return;

    if (controller_->IsGrounded() && fallSpeed_ < 0) fallSpeed_ = 0;
    fallSpeed_ += gravityValue * Time::Delta();
    controller_->Move((Normalized(way) * playerSpeed + kUp * fallSpeed_) * Time::Delta());
    object.SetRotation(LookRotation(WithY(way, 0)));
}

void WaypointNavigator::AtCreation() { controller_ = object.Get<CharacterNavigationController>(); }

void WaypointNavigator::AtStart() {
    walksBackwards_ = RoundToInt(Random::Value()) == 1;
    controller_->SetDestination(currentWaypoint->GetPosition());
}

void WaypointNavigator::EachFrame() {
    if (!controller_->HasReachedDestination()) return;
    const Waypoint& here = *currentWaypoint;
    // It does not walk to the branch itself, but on from there.
    if (!here.branches.empty() && Random::Value() <= here.branchProbability) {
        currentWaypoint = here.branches[Random::Range(0, static_cast<int>(here.branches.size()) - 1)];
        return;
    }
    const auto ahead = [&] { return walksBackwards_ ? here.prevWaypoint : here.nextWaypoint; };
    if (!ahead()) walksBackwards_ = !walksBackwards_;
    if (ahead()) currentWaypoint = ahead();
    controller_->SetDestination(currentWaypoint->GetPosition());
}

Routine PedestrianSpawner::Spawn() {
    for (int made = 0; made < pedestrianCount && object.ChildCount() > 0; ++made) {
        const Object& start = object.Child(Random::Range(0, object.ChildCount() - 1));
        Object& walker = pedestrianTemplate.Instantiate({.parent = object.Parent(), .position = start.Position()});
        walker.Get<WaypointNavigator>()->currentWaypoint = start.Get<Waypoint>();
        co_await EndOfFrame();
    }
}

}  // namespace pedrano
