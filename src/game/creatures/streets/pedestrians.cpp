#include "game/creatures/streets/pedestrians.h"

#include "base/random.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/player/player_controller.h"

namespace pedrano {
namespace {

constexpr float kStandsWithin = 0.1f;
// Walkers pass the player this far to the side, and begin to turn aside this far ahead, rather than brushing past the
// player's eyes, or through them.
constexpr float kBerth = 1.5f;
constexpr float kLookAhead = 4;
constexpr float kBerthHeight = 2;

// Straight for the destination, or past the player's side while the player stands in the way. The walker never stops
// for the player, so that nobody is left standing in a doorway.
Vec3 Heading(Vec3 from, Vec3 way) {
    const Vec3 ahead = Normalized(WithY(way, 0));
    const Ref<PlayerController>& player = PlayerController::Instance;
    if (!player) return ahead;
    const Vec3 toPlayer = player->object.Position() - from;
    const Vec3 across = WithY(toPlayer, 0);
    const float along = Dot(across, ahead);
    const Vec3 beside = across - ahead * along;  // from the walker's line to the player
    const bool inTheWay = along > 0 && along < std::min(kLookAhead, Length(WithY(way, 0)) + kBerth) &&
                          Length(beside) < kBerth && std::abs(toPlayer.y) < kBerthHeight;
    if (!inTheWay) return ahead;
    // Round the side where the walker already is, or one side always when the player is dead ahead.
    const Vec3 aside = Length(beside) > 0.01f ? -Normalized(beside) : Cross(kUp, ahead);
    return Normalized(WithY(across + aside * kBerth + ahead * 0.5f, 0));
}

// A destination where the player stands is reached at arm's length from him: the walker could never step onto it, and
// would press against the player, face in his eyes, until he went.
float StopsWithin(Vec3 destination, float stoppingDistance) {
    constexpr float kPlayerTakes = 1;  // of the destination, for the bodies of both
    const Ref<PlayerController>& player = PlayerController::Instance;
    if (!player) return stoppingDistance;
    const Vec3 toPlayer = player->object.Position() - destination;
    const bool isTaken = Length(WithY(toPlayer, 0)) < kPlayerTakes && std::abs(toPlayer.y) < kBerthHeight;
    return isTaken ? kBerth : stoppingDistance;
}

}  // namespace

Vec3 Waypoint::GetPosition() const { return object.Position() + object.Right() * width * (0.5f - Random::Value()); }

void CharacterNavigationController::AtCreation() { controller_ = object.Get<CharacterController>(); }

void CharacterNavigationController::SetDestination(Vec3 destination) {
    destination_ = destination;
    reachedDestination_ = false;
}

void CharacterNavigationController::EachFrame() {
    const Vec3 way = destination_ - object.Position();
    reachedDestination_ = Length(way) < StopsWithin(destination_, stoppingDistance);
    if (Length(way) <= kStandsWithin) return;

    if (controller_->IsGrounded() && fallSpeed_ < 0) fallSpeed_ = 0;
    fallSpeed_ += gravityValue * Time::Delta();
    const Vec3 heading = Heading(object.Position(), way);
    controller_->Move((heading * playerSpeed + kUp * fallSpeed_) * Time::Delta());
    object.SetRotation(LookRotation(heading));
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
