/*
 * Keeps colliders findable by place and wakes bodies when something near them changes. A notice
 * only puts a fixture in the stale set; CatchUp then renews its shape, mover, placement and leaf,
 * in that order, and hands it on to the changed set. Searches read the trees as the last CatchUp
 * left them and answer in order of id. The trees, both sets and the id counter are shared by all
 * fixtures.
 */
#include "engine/physics/world/fixture.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/physics.h"
#include "engine/physics/shapes/bullet_math.h"
#include "engine/physics/world/mover.h"
#include "engine/scene/object.h"

namespace physics {
namespace {

// A leaf is this much larger than its fixture, so that small moves leave the tree as it is.
constexpr float kLeafSlack = 0.2f;
// The scale of a turning child wavers by rounding.
constexpr float kScaleRounding = 1e-4f;
// Bodies sleep through smaller moves of their neighbours, or two that touch would keep each other awake for ever.
constexpr float kWakingMove = 0.005f;
constexpr float kWakingReach = 0.05f;
constexpr float kFarthest = 1e6f;

// The sets are keyed by id, so repeated notices about one fixture make one entry.
struct Registry {
    btDbvt solids;
    btDbvt triggers;
    FixtureSet stale;
    FixtureSet changed;
    FixtureId nextId = 1;
} registry;

btDbvt& TreeOf(const Fixture& fixture) { return fixture.isTrigger ? registry.triggers : registry.solids; }
btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

struct Collector final : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Fixture*>(leaf->data)); }

    std::vector<Fixture*> found;
};

// Sorts by id because the order in which a tree is walked depends on how it was built up.
template <class Walk>
std::vector<Fixture*> Search(Among among, const Walk& walk) {
    Collector collector;
    if (among != Among::Triggers) walk(registry.solids, collector);
    if (among != Among::Solids) walk(registry.triggers, collector);
    std::sort(collector.found.begin(), collector.found.end(), [](Fixture* a, Fixture* b) { return a->id < b->id; });
    return std::move(collector.found);
}

// Takes the corner that moved more, so that growth on one side counts as well as travel.
float Shift(const Bounds& a, const Bounds& b) { return std::max(Distance(a.min, b.min), Distance(a.max, b.max)); }

}  // namespace

// Without shape, leaf or mover until the next CatchUp. Both needs flags start out true, so the
// first Update fetches everything.
Fixture::Fixture(Collider& collider) : collider(collider), id(registry.nextId++), isTrigger(collider.IsTrigger()) {
    NoteMoved();
}

// The sets, the tree and the mover hold plain pointers to this fixture, so it must leave them all.
// Bodies that rested on it are woken, or they would stay hanging where it was.
Fixture::~Fixture() {
    registry.stale.erase(id);
    registry.changed.erase(id);
    if (leaf_) WakeBodiesWithin(bounds_);
    RemoveLeaf();
    LeaveMover();
}

std::unique_ptr<Shape> Fixture::ShapeOf(const Collider& collider) {
    return collider.MakeShape(collider.object.WorldScale());
}

// The set is taken out whole first, so a notice given during an Update waits for the next call and
// does not alter the map being walked.
void Fixture::CatchUp() {
    for (auto [id, fixture] : std::exchange(registry.stale, {})) fixture->Update();
}

std::vector<Fixture*> Fixture::Within(const Bounds& region, Among among) {
    std::vector<Fixture*> found = Search(
        among, [&](const btDbvt& tree, Collector& into) { tree.collideTV(tree.m_root, VolumeOf(region), into); });
    // Leaves are larger than their fixtures, so the tree also finds some that only come near the
    // region.
    std::erase_if(found, [&](Fixture* each) { return !each->bounds_.Intersects(region); });
    return found;
}

// A length of 0 becomes 0.2 and an endless one 1e6. Callers must still test each shape, since
// leaves have slack and the ray may have been lengthened.
std::vector<Fixture*> Fixture::Along(const Ray& ray, float length, Among among) {
    // Even a ray of no length needs a direction.
    const Vec3 end = ray.PointAt(Clamp(length, kLeafSlack, kFarthest));
    return Search(among, [&](const btDbvt& tree, Collector& into) {
        btDbvt::rayTest(tree.m_root, ToBullet(ray.origin), ToBullet(end), into);
    });
}

FixtureSet Fixture::TakeChanged() { return std::exchange(registry.changed, {}); }

void Fixture::NoteAllChanged() {
    for (Fixture* fixture : Within(Grown({}, kFarthest), Among::All)) fixture->NoteKinChanged();
}

Layer Fixture::GetLayer() const { return collider.object.GetLayer(); }

// Two fixtures without a body both have a null mover, which must not make them one.
bool Fixture::IsOneWith(const Fixture& other) const {
    return &collider.object == &other.collider.object || (mover_ && mover_ == other.mover_);
}

bool Fixture::Meets(const Fixture& other) const {
    return !IsOneWith(other) && Physics::LayersMeet(GetLayer(), other.GetLayer());
}

void Fixture::NoteMoved() { registry.stale.emplace(id, this); }

void Fixture::NoteShapeChanged() {
    needsShape_ = true;
    NoteMoved();
}

void Fixture::NoteKinChanged() {
    needsKin_ = true;
    NoteMoved();
}

void Fixture::LeaveMover() {
    if (mover_) std::exchange(mover_, nullptr)->Remove(*this);
}

void Fixture::JoinMover() {
    Mover* mover = Mover::Above(collider.object);
    if (mover == mover_) return;
    LeaveMover();
    mover_ = mover;
    if (mover_) mover_->Add(*this);
}

void Fixture::Update() {
    const Object& object = collider.object;
    const Vec3 scale = object.WorldScale();
    // The flag is tested first so that it is cleared even when the scale has changed too;
    // otherwise the next Update would build the shape again.
    const bool isNewShape = std::exchange(needsShape_, false) || Distance(scale, scale_) > kScaleRounding;
    if (isNewShape) {
        scale_ = scale;
        shape_ = collider.MakeShape(scale);
    }
    const bool isNewKin = std::exchange(needsKin_, false);
    if (isNewKin) JoinMover();
    if (isNewKin && mover_) mover_->Disturb();

    // Asked before UpdateLeaf, which may insert the first leaf.
    const bool wasPlaced = leaf_ != nullptr;
    solid_ = Solid::Place(*shape_, object.Position(), object.Rotation());
    bounds_ = solid_.GetBounds();
    UpdateLeaf();
    registry.changed.emplace(id, this);

    // Measured from the last waking, not the last update, so that slow creeping adds up: at 0.002
    // per update, the third makes 0.006 and wakes the neighbours.
    if (!isNewShape && !isNewKin && Shift(bounds_, boundsAtLastWaking_) < kWakingMove) return;
    // Bodies at the old place may have lost their support, and those at the new one may be pushed.
    if (wasPlaced) WakeBodiesWithin(boundsAtLastWaking_);
    WakeBodiesWithin(bounds_);
    boundsAtLastWaking_ = bounds_;
}

void Fixture::UpdateLeaf() {
    // A pose that is not a number would spoil the whole tree.
    if (!Grown({}, kFarthest).Contains(bounds_.Center())) return RemoveLeaf();
    btDbvt& tree = TreeOf(*this);
    // With a slack of 0.2 and 0.005 to spare, a fixture can move about 0.195 along an axis before
    // its leaf is renewed. One that shrinks keeps its large leaf.
    if (leaf_ && leaf_->volume.Contain(VolumeOf(Grown(bounds_, kWakingMove)))) return;
    btDbvtVolume volume = VolumeOf(Grown(bounds_, kLeafSlack));
    if (leaf_) {
        tree.update(leaf_, volume);
    } else {
        leaf_ = tree.insert(volume, this);
        // Chunks arrive row by row, which alone would make a lopsided tree.
        tree.optimizeIncremental(1);
    }
}

void Fixture::RemoveLeaf() {
    if (leaf_) TreeOf(*this).remove(std::exchange(leaf_, nullptr));
}

// The search can also find this fixture itself, and then wakes its own body if its layer meets
// itself.
void Fixture::WakeBodiesWithin(const Bounds& region) const {
    if (isTrigger) return;
    for (Fixture* other : Within(Grown(region, kWakingReach), Among::Solids)) {
        if (other->mover_ && Physics::LayersMeet(GetLayer(), other->GetLayer())) other->mover_->Disturb();
    }
}

// Each Fixture takes a new id, so one made later for the same collider does not match.
bool FixturePair::Holds(const Ref<Collider>& collider, FixtureId id) {
    const Fixture* fixture = collider ? Fixture::Of(*collider) : nullptr;
    return fixture && fixture->id == id;
}

}  // namespace physics
