// What physics does in a frame, and the contact and trigger hooks that come of it. Hooks run only when a step is
// complete, so they may change anything.

#include <map>

#include "engine/physics/shapes/proximity.h"
#include "engine/physics/world/fixture.h"
#include "engine/physics/world/mover.h"
#include "engine/physics/world/solver.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace physics {
namespace {

// After the pointer's handlers, which should find things where they were drawn.
constexpr int kLastOfInput = 1000;

using Overlapping = std::map<FixturePair::Key, FixturePair>;

template <class What>
using News = std::vector<std::pair<ContactPhase, What>>;

Touches touching;
Overlapping overlapping;

bool IsMoving(const Fixture& fixture) { return fixture.GetMover() && fixture.GetMover()->IsAwake(); }

// Sorts the touches of a step into begun, lasting and ended ones. Each one found is erased from
// the previous set, so what remains there afterwards was not found this time.
News<Touch> UpdateTouches(Touches found) {
    News<Touch> news;
    for (const auto& [key, touch] : found) {
        news.emplace_back(touching.erase(key) ? ContactPhase::Stay : ContactPhase::Begin, touch);
    }
    for (const auto& [key, touch] : touching) {
        if (!touch.pair.IsInWorld()) continue;
        const Fixture& first = touch.pair.First();
        const Fixture& second = touch.pair.Second();
        // The solver searches from awake bodies only, so a touch missing between two resting
        // fixtures has merely not been looked at. It is carried over without news, and when a body
        // wakes where it lay, it gets a Stay and not a second Begin.
        if (IsMoving(first) || IsMoving(second)) {
            news.emplace_back(ContactPhase::End, touch);
        } else {
            found.emplace(key, touch);
        }
    }
    touching = std::move(found);
    return news;
}

Overlapping FindOverlapsOf(const FixtureSet& changed) {
    Overlapping found;
    for (auto [id, own] : changed) {
        for (const Fixture* other : Fixture::Within(own->GetBounds(), own->isTrigger ? Among::All : Among::Triggers)) {
            // Two changed fixtures would find each other twice, so the one with the lower id does
            // the work. If 3 and 7 have both changed, 7 skips 3; if only 7 has, 7 handles the
            // pair.
            const bool hadItsTurn = other->id < id && changed.contains(other->id);
            if (hadItsTurn || !own->Meets(*other) || !Overlaps(own->GetSolid(), other->GetSolid())) continue;
            found.emplace(FixturePair::KeyOf(*own, *other),
                          own->isTrigger ? FixturePair(*own, *other) : FixturePair(*other, *own));
        }
    }
    return found;
}

// An overlap of two fixtures that have not changed goes on without being looked at.
News<FixturePair> UpdateOverlaps() {
    const FixtureSet changed = Fixture::TakeChanged();
    Overlapping found = FindOverlapsOf(changed);
    News<FixturePair> news;
    std::erase_if(overlapping, [&](const auto& entry) {
        const auto& [key, pair] = entry;
        if (!pair.IsInWorld()) return true;
        // The erase stands first so that it runs for every known pair. A key left in `found` would
        // be announced below as a Begin. A pair that was not found again ends only if one of its
        // fixtures has changed.
        const bool goesOn = found.erase(key) || !(changed.contains(key.first) || changed.contains(key.second));
        news.emplace_back(goesOn ? ContactPhase::Stay : ContactPhase::End, pair);
        return !goesOn;
    });
    for (const auto& [key, pair] : found) news.emplace_back(ContactPhase::Begin, pair);
    overlapping.merge(found);
    return news;
}

void Tell(ContactPhase phase, const Contact& contact) {
    const Fixture* fixture = Fixture::Of(contact.own);
    Object* bodyObject = fixture && fixture->GetMover() ? &fixture->GetMover()->body.object : nullptr;
    contact.own.object.SendContact(phase, contact);
    // The body's object hears of contacts on its child colliders too, but not twice when it
    // carries the collider itself.
    if (bodyObject && bodyObject != &contact.own.object) bodyObject->SendContact(phase, contact);
}

void Tell(const News<Touch>& news) {
    for (const auto& [phase, touch] : news) {
        // Asked anew for each pair, because a hook called earlier in this loop may have taken one
        // of the two out of the world.
        if (!touch.pair.IsInWorld()) continue;
        Collider& first = touch.pair.First().collider;
        Collider& second = touch.pair.Second().collider;
        Tell(phase, {first, second, touch.point, touch.normal});
        // Each side is given the normal that points towards itself, hence the reversed sign for
        // the second.
        Tell(phase, {second, first, touch.point, -touch.normal});
    }
}

void Tell(const News<FixturePair>& news) {
    for (const auto& [phase, pair] : news) {
        if (!pair.IsInWorld()) continue;
        Collider& first = pair.First().collider;
        Collider& second = pair.Second().collider;
        first.object.SendTrigger(phase, second);
        second.object.SendTrigger(phase, first);
    }
}

// The order matters. Prepare takes over outside changes before the fixtures catch up for the
// contact search, and they catch up again after the bodies have moved, so that overlaps are tested
// at the new places. Both lists of news are complete before the first hook runs.
void RunStep() {
    for (auto [id, mover] : Mover::All()) mover->Prepare();
    Fixture::CatchUp();
    const News<Touch> touches = UpdateTouches(MoveBodies());
    Fixture::CatchUp();
    const News<FixturePair> overlaps = UpdateOverlaps();
    Tell(overlaps);
    Tell(touches);
}

void ShowTruePoses() {
    for (auto [id, mover] : Mover::All()) {
        if (mover->body.interpolate) mover->ShowTruePose();
    }
}

void ShowPosesBetweenSteps() {
    for (auto [id, mover] : Mover::All()) {
        if (mover->body.interpolate) mover->ShowPoseBetweenSteps(Time::PhysicsLag());
    }
}

const FrameTask kShowTruePoses(FramePhase::Input, ShowTruePoses, kLastOfInput);
const FrameTask kRunStep(FramePhase::PhysicsStep, RunStep);
const FrameTask kShowPosesBetweenSteps(FramePhase::AfterPhysics, ShowPosesBetweenSteps);

}  // namespace
}  // namespace physics
