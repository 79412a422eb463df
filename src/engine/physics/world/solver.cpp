/*
 * Runs one step with Bullet's constraint solver alone, without a Bullet world, on contacts that
 * the engine's own proximity code finds. Awake bodies are enlisted first, then the surroundings of
 * their solids are searched, and contacts with a common normal become patches with one manifold
 * each. The solver works on those manifolds, and the bodies finish the step with the result.
 * Touches are read last, since they depend on the impulses that the solver leaves in the
 * manifolds.
 */
#include "engine/physics/world/solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>
#include <set>
#include <span>

#include "engine/physics/shapes/bullet_math.h"
#include "engine/physics/shapes/proximity.h"
#include "engine/physics/world/mover.h"
#include "engine/scene/time.h"

namespace physics {
namespace {

// Added to the distance a body can cover, so that one that hardly moves still finds the surface it
// lies on.
constexpr float kLeastReach = 0.02f;
constexpr float kTouchingDistance = 0.005f;
// A sleeping body holds still under a neighbour that closes in by less than this in a step, as one resting on it does.
constexpr float kWakingPush = 0.01f;
// The cosine of about 2.6 degrees, for normals of unit length.
constexpr float kSameNormal = 0.999f;
constexpr int kIterations = 12;
// Each step undoes this share of a penetration, up to a depth beyond which it goes no faster. It adds no velocity.
constexpr float kRecoveryShare = 0.5f;
constexpr float kDeepestRecovery = 0.2f;

// The contacts of two fixtures that share a normal. The first fixture's body is in the step.
struct Patch {
    const Fixture& first;
    const Fixture& second;
    btPersistentManifold manifold;
};

btContactSolverInfo SolverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = Time::kPhysicsStep;
    settings.m_numIterations = kIterations;
    settings.m_erp2 = kRecoveryShare;
    // Bullet by default corrects a shallow penetration through the velocity, which would throw the
    // body out. At 0, every penetration is corrected apart from it.
    settings.m_splitImpulsePenetrationThreshold = 0;
    return settings;
}

Mover* MoverInStep(const Fixture& fixture) {
    Mover* mover = fixture.GetMover();
    return mover && mover->IsInStep() ? mover : nullptr;
}

bool CanTurn(const Fixture& fixture) {
    const Mover* mover = fixture.GetMover();
    return mover && mover->CanMove() && mover->CanTurn();
}

template <class Measure>
const ContactPoint* Greatest(std::span<const ContactPoint> contacts, const Measure& measure) {
    // The contacts must not be empty, or this would dereference the end. Patches keep to that, as
    // each is made around a first contact.
    return &*std::max_element(contacts.begin(), contacts.end(),
                              [&](auto& a, auto& b) { return measure(a) < measure(b); });
}

// Where nothing can tip, this one point stands for a whole patch.
std::vector<const ContactPoint*> Deepest(std::span<const ContactPoint> contacts) {
    return {Greatest(contacts, [](auto& each) { return -each.distance; })};
}

// At most the four that a manifold holds: the ends of a long diagonal, and the farthest on either side of it.
std::vector<const ContactPoint*> Outermost(std::span<const ContactPoint> contacts) {
    const auto farthestFrom = [&](const ContactPoint* from) {
        return Greatest(contacts, [&](auto& each) { return LengthSquared(each.point - from->point); });
    };
    // For four equally deep corners of a 2 by 1 rectangle, with (0, 0) listed first, the start is
    // (2, 1) and the end (0, 0). The two searches across that diagonal then give (2, 0) and (0,
    // 1).
    const ContactPoint* start = farthestFrom(Deepest(contacts).front());
    const ContactPoint* end = farthestFrom(start);
    const Vec3 across = Cross(start->normal, end->point - start->point);
    const auto farthestAlong = [&](Vec3 direction) {
        return Greatest(contacts, [&](auto& each) { return Dot(direction, each.point - start->point); });
    };
    std::vector<const ContactPoint*> chosen;
    for (const ContactPoint* each : {end, start, farthestAlong(across), farthestAlong(-across)}) {
        // A single contact is found by all four searches and must go in only once.
        if (std::find(chosen.begin(), chosen.end(), each) == chosen.end()) chosen.push_back(each);
    }
    return chosen;
}

// The working state of one step, used once. Bodies must be enlisted before their contacts are
// sought, because the reach and the test for pushing use what BeginStep has set up.
class Step {
public:
    Touches Run() {
        for (auto [id, mover] : Mover::All()) {
            if (mover->IsAwake()) Enlist(*mover);
        }
        // The list grows as sleeping bodies are run into.
        for (size_t i = 0; i < movers_.size(); ++i) FindPatches(*movers_[i]);
        Solve();
        for (Mover* mover : movers_) mover->FinishStep();
        return CollectTouches();
    }

private:
    // May run only once for each body in a step. Run enlists the awake ones before any search, and
    // later only bodies not yet in the step are added.
    void Enlist(Mover& mover) {
        mover.Disturb();
        mover.BeginStep();
        movers_.push_back(&mover);
    }

    void FindPatches(const Mover& mover) {
        const float reach = kLeastReach + mover.Stride();
        for (const Fixture* own : mover.Solids()) {
            for (const Fixture* other : Fixture::Within(Grown(own->GetBounds(), reach), Among::Solids)) {
                if (!own->Meets(*other)) continue;
                // Two bodies in the step come upon the same pair from both sides, and its contacts
                // must not be solved twice. A fixture without a body never searches, so its pairs
                // need no entry.
                if (other->GetMover() && !bodyPairs_.insert(FixturePair::KeyOf(*own, *other)).second) continue;
                FindPatches(*own, *other, reach + (other->GetMover() ? other->GetMover()->Stride() : 0));
            }
        }
    }

    void FindPatches(const Fixture& own, const Fixture& other, float reach) {
        points_.clear();
        FindContacts(own.GetSolid(), other.GetSolid(), reach, points_);
        Mover* otherMover = other.GetMover();
        // A body that can move but is not in the step joins only when pushed hard enough. Run's
        // loop then reaches it too, so a push can travel down a row of sleeping bodies within one
        // step.
        if (otherMover && otherMover->CanMove() && !otherMover->IsInStep() && IsPushing(*own.GetMover())) {
            Enlist(*otherMover);
        }
        for (auto first = points_.begin(); first != points_.end();) {
            // Gathers the contacts that share the first one's normal at the front. They make one
            // patch, and the next round starts with the rest; each round uses up at least one
            // contact.
            const auto end = std::partition(first + 1, points_.end(), [&](const ContactPoint& point) {
                return Dot(point.normal, first->normal) > kSameNormal;
            });
            AddPatch(own, other, {first, end});
            first = end;
        }
    }

    bool IsPushing(const Mover& mover) const {
        const Vec3 move = FromBullet(mover.RigidBody().getLinearVelocity()) * Time::kPhysicsStep;
        return std::any_of(points_.begin(), points_.end(), [&](const ContactPoint& point) {
            // The normal points from the other fixture to this body, so moving closer gives a
            // negative product. With a gap of 0.002, a move of 0.02 straight at it gives -0.018
            // and wakes the neighbour, while 0.008 gives -0.006 and does not.
            return point.distance + Dot(move, point.normal) < -kWakingPush;
        });
    }

    void AddPatch(const Fixture& own, const Fixture& other, std::span<const ContactPoint> contacts) {
        // The solver passes over contacts farther apart than the manifold's last threshold. With a
        // boundless one it also takes those whose gap is still open, which is what stops a fast
        // body at the surface. The bodies are filled in by Solve.
        Patch& patch = patches_.emplace_back(Patch{own, other, {nullptr, nullptr, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT}});
        for (const ContactPoint* contact : CanTurn(own) || CanTurn(other) ? Outermost(contacts) : Deepest(contacts)) {
            // A penetration of 0.5 goes in as 0.2, and half of that, 0.1, is undone in this step.
            btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(contact->normal),
                                  std::max(contact->distance, -kDeepestRecovery));
            point.m_positionWorldOnA = ToBullet(contact->point + contact->normal * contact->distance);
            point.m_positionWorldOnB = ToBullet(contact->point);
            // The geometric mean: 0.4 and 0.9 give 0.6, and a collider without friction slides on
            // everything.
            point.m_combinedFriction = std::sqrt(own.collider.friction * other.collider.friction);
            patch.manifold.addManifoldPoint(point);
        }
    }

    static Vec3 NormalOf(const Patch& patch) { return FromBullet(patch.manifold.getContactPoint(0).m_normalWorldOnB); }

    void Solve() {
        static btSequentialImpulseConstraintSolver solver;
        // Without mass it cannot be moved, so it serves as the other side for whatever is not in
        // the step.
        static btRigidBody ground(0, nullptr, nullptr);

        std::vector<btCollisionObject*> bodies;
        for (const Mover* mover : movers_) bodies.push_back(&mover->RigidBody());
        std::vector<btPersistentManifold*> manifolds;
        for (Patch& patch : patches_) {
            const Mover& first = *patch.first.GetMover();
            // Asked only now, since a body that was asleep when the patch was made may have been
            // enlisted later by another one.
            const Mover* second = MoverInStep(patch.second);
            // Pushing in vain along a frozen axis would build up a friction without limit.
            if (!first.CanGiveWay(NormalOf(patch)) && !(second && second->CanGiveWay(NormalOf(patch)))) continue;
            patch.manifold.setBodies(&first.RigidBody(), second ? &second->RigidBody() : &ground);
            manifolds.push_back(&patch.manifold);
        }
        if (manifolds.empty()) return;
        solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                          static_cast<int>(manifolds.size()), nullptr, 0, SolverSettings(), nullptr, nullptr);
    }

    Touches CollectTouches() const {
        Touches touches;
        for (const Patch& patch : patches_) {
            for (int i = 0; i < patch.manifold.getNumContacts(); ++i) {
                const btManifoldPoint& point = patch.manifold.getContactPoint(i);
                // The distance is the one from before the solver ran. A contact that was still
                // apart counts as a touch if the solver had to push there, because that is where a
                // body was stopped on its way.
                if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() <= 0) continue;
                // Keeps the first entry for a key, so a pair with several patches yields one
                // touch, from the earliest patch that has a touching point.
                touches.emplace(
                    FixturePair::KeyOf(patch.first, patch.second),
                    Touch{{patch.first, patch.second}, FromBullet(point.m_positionWorldOnB), NormalOf(patch)});
                break;
            }
        }
        return touches;
    }

    std::vector<Mover*> movers_;
    std::set<FixturePair::Key> bodyPairs_;  // looked at already, from one side or the other
    std::vector<ContactPoint> points_;
    std::deque<Patch> patches_;
};

}  // namespace

Touches MoveBodies() { return Step().Run(); }

}  // namespace physics
