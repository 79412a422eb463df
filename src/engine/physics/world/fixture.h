// A collider as the world knows it, for as long as the collider is in it. Fixtures are found by place in two trees,
// one of solids and one of triggers. They learn of changes by notice and catch up on demand, so one that stands still
// costs nothing.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/shapes/shape.h"
#include "engine/scene/layer.h"

struct btDbvtNode;

namespace physics {

class Mover;

// Ids grow in the order in which fixtures enter. Everything is handled in their order, which makes runs repeat.
using FixtureId = uint64_t;
using FixtureSet = std::map<FixtureId, Fixture*>;

enum class Among { Solids, Triggers, All };

class Fixture {
public:
    Collider& collider;
    const FixtureId id;
    const bool isTrigger;

    explicit Fixture(Collider& collider);
    Fixture(const Fixture&) = delete;
    ~Fixture();

    // None while the collider is out of the world.
    static Fixture* Of(const Collider& collider) { return collider.fixture_.get(); }
    static std::unique_ptr<Shape> ShapeOf(const Collider& collider);

    // Brings all fixtures up to date. What follows answers as of the last call.
    static void CatchUp();
    static std::vector<Fixture*> Within(const Bounds& region, Among among);
    // Those whose bounds the ray may cross.
    static std::vector<Fixture*> Along(const Ray& ray, float length, Among among);
    // Those that may have begun or ended an overlap since the last call.
    static FixtureSet TakeChanged();
    static void NoteAllChanged();

    const Solid& GetSolid() const { return solid_; }
    const Bounds& GetBounds() const { return bounds_; }
    Layer GetLayer() const;
    // Of its body, if it has one.
    Mover* GetMover() const { return mover_; }
    bool IsOneWith(const Fixture& other) const;
    // Whether the two collide or trigger each other when they overlap.
    bool Meets(const Fixture& other) const;

    void NoteMoved();
    void NoteShapeChanged();
    // Its layer is new, or it may belong to another body.
    void NoteKinChanged();
    void LeaveMover();

private:
    void Update();
    void JoinMover();
    void UpdateLeaf();
    void RemoveLeaf();
    void WakeBodiesWithin(const Bounds& region) const;

    std::unique_ptr<Shape> shape_;
    Vec3 scale_;
    Solid solid_;
    Bounds bounds_;
    Bounds boundsAtLastWaking_;
    btDbvtNode* leaf_ = nullptr;
    Mover* mover_ = nullptr;
    bool needsShape_ = true;
    bool needsKin_ = true;
};

// Two fixtures, remembered over time without keeping either in the world.
class FixturePair {
public:
    using Key = std::pair<FixtureId, FixtureId>;

    FixturePair(const Fixture& first, const Fixture& second)
        : first_(first.collider), second_(second.collider), firstId_(first.id), secondId_(second.id) {}

    static Key KeyOf(const Fixture& a, const Fixture& b) { return std::minmax(a.id, b.id); }

    // False once either has left the world, even if its collider has come back since.
    bool IsInWorld() const { return Holds(first_, firstId_) && Holds(second_, secondId_); }
    Fixture& First() const { return *Fixture::Of(*first_); }
    Fixture& Second() const { return *Fixture::Of(*second_); }

private:
    static bool Holds(const Ref<Collider>& collider, FixtureId id);

    Ref<Collider> first_;
    Ref<Collider> second_;
    FixtureId firstId_;
    FixtureId secondId_;
};

}  // namespace physics
