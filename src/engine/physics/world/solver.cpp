#include "engine/physics/world/solver.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>
#include <set>

#include "engine/physics/shapes/bullet_math.h"
#include "engine/physics/shapes/proximity.h"
#include "engine/physics/world/mover.h"
#include "engine/scene/time.h"

namespace physics {
namespace {

constexpr float kLeastReach = 0.02f;
constexpr float kTouchingDistance = 0.005f;
// A sleeping body holds still under a neighbour that closes in by less than this in a step, as one resting on it does.
constexpr float kWakingPush = 0.01f;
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
    settings.m_splitImpulsePenetrationThreshold = 0;
    return settings;
}

Mover* MoverInStep(const Fixture& fixture) {
    Mover* mover = fixture.GetMover();
    return mover && mover->IsInStep() ? mover : nullptr;
}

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
                if (other->GetMover() && !bodyPairs_.insert(FixturePair::KeyOf(*own, *other)).second) continue;
                FindPatches(*own, *other, reach + (other->GetMover() ? other->GetMover()->Stride() : 0));
            }
        }
    }

    void FindPatches(const Fixture& own, const Fixture& other, float reach) {
        points_.clear();
        FindContacts(own.GetSolid(), other.GetSolid(), reach, points_);
        Mover* otherMover = other.GetMover();
        if (otherMover && otherMover->CanMove() && !otherMover->IsInStep() && IsPushing(*own.GetMover())) {
            Enlist(*otherMover);
        }
        const size_t firstPatch = patches_.size();
        for (const ContactPoint& point : points_) AddPoint(PatchFor(own, other, point.normal, firstPatch), point);
    }

    bool IsPushing(const Mover& mover) const {
        const Vec3 move = FromBullet(mover.RigidBody().getLinearVelocity()) * Time::kPhysicsStep;
        return std::any_of(points_.begin(), points_.end(), [&](const ContactPoint& point) {
            return point.distance + Dot(move, point.normal) < -kWakingPush;
        });
    }

    Patch& PatchFor(const Fixture& own, const Fixture& other, Vec3 normal, size_t firstPatch) {
        for (size_t i = firstPatch; i < patches_.size(); ++i) {
            if (Dot(NormalOf(patches_[i]), normal) > kSameNormal) return patches_[i];
        }
        return patches_.emplace_back(Patch{own, other, {nullptr, nullptr, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT}});
    }

    static Vec3 NormalOf(const Patch& patch) { return FromBullet(patch.manifold.getContactPoint(0).m_normalWorldOnB); }

    static bool CanTurn(const Patch& patch) {
        const Mover* second = patch.second.GetMover();
        return patch.first.GetMover()->CanTurn() || (second && second->CanMove() && second->CanTurn());
    }

    // The manifold keeps the four points that span the most. Where nothing can tip, the deepest alone will do.
    static void AddPoint(Patch& patch, const ContactPoint& contact) {
        btPersistentManifold& manifold = patch.manifold;
        const float distance = std::max(contact.distance, -kDeepestRecovery);
        if (manifold.getNumContacts() > 0 && !CanTurn(patch)) {
            if (manifold.getContactPoint(0).getDistance() <= distance) return;
            manifold.clearManifold();
        }
        const btVector3 local = ToBullet(contact.point - patch.first.GetSolid().center);
        btManifoldPoint point(local, local, ToBullet(contact.normal), distance);
        point.m_positionWorldOnA = ToBullet(contact.point + contact.normal * contact.distance);
        point.m_positionWorldOnB = ToBullet(contact.point);
        point.m_combinedFriction = std::sqrt(patch.first.collider.friction * patch.second.collider.friction);
        manifold.addManifoldPoint(point);
    }

    void Solve() {
        static btSequentialImpulseConstraintSolver solver;
        static btRigidBody ground(0, nullptr, nullptr);

        std::vector<btCollisionObject*> bodies;
        for (const Mover* mover : movers_) bodies.push_back(&mover->RigidBody());
        std::vector<btPersistentManifold*> manifolds;
        for (Patch& patch : patches_) {
            const Mover& first = *patch.first.GetMover();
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
                if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() <= 0) continue;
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
