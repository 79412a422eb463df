/*
 * Answers ray and overlap queries against the world's fixtures and keeps the layer matrix. Queries
 * let Fixture::CatchUp bring the fixtures up to date before they search. Overlap queries share one
 * path: a coarse search by bounds, then the filter and the exact test, then a sort by distance.
 * The matrix is one mask for each layer, which queries do not read; a real change to it is
 * reported through Fixture::NoteAllChanged.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/physics/shapes/proximity.h"
#include "engine/physics/world/fixture.h"
#include "engine/physics/world/rays.h"
#include "engine/scene/object.h"

using physics::Among;
using physics::Fixture;
using physics::Shape;
using physics::Solid;

namespace {

// For each layer, those that it does not meet.
std::array<LayerMask, Layer::kMost> avoided;

void SetAvoided(Layer layer, LayerMask others) {
    if (std::exchange(avoided[layer.Index()], others) != others) Fixture::NoteAllChanged();
}

Among Searched(Triggers triggers) { return triggers == Triggers::Include ? Among::All : Among::Solids; }

physics::FixtureFilter On(LayerMask layers) {
    return [layers](const Fixture& fixture) { return layers.Has(fixture.GetLayer()); };
}

std::vector<Ref<Collider>> Overlapping(const Solid& solid, Triggers triggers, const physics::FixtureFilter& accepts) {
    Fixture::CatchUp();
    std::vector<Fixture*> found = Fixture::Within(solid.GetBounds(), Searched(triggers));
    std::erase_if(found, [&](Fixture* each) { return !accepts(*each) || !physics::Overlaps(solid, each->GetSolid()); });
    // Stable, so colliders at equal distance keep the order in which Within found them.
    std::stable_sort(found.begin(), found.end(), [&](Fixture* a, Fixture* b) {
        return Distance(a->GetSolid().center, solid.center) < Distance(b->GetSolid().center, solid.center);
    });

    std::vector<Ref<Collider>> colliders;
    for (Fixture* fixture : found) colliders.emplace_back(fixture->collider);
    return colliders;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    Fixture::CatchUp();
    // With a unit direction, `length` does not depend on how long the caller's vector is: (0, 0,
    // 5) and (0, 0, 1) search equally far.
    return physics::NearestHit({ray.origin, Normalized(ray.direction)}, length, Searched(triggers), On(layers));
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    Fixture::CatchUp();
    return physics::AllHits({ray.origin, Normalized(ray.direction)}, length, Searched(triggers), On(layers));
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    // The Solid points at a temporary shape, which lives just until this whole expression ends,
    // after Overlapping has returned.
    return Overlapping(Solid::Place(*Shape::Round({}, radius), center, {}), triggers, On(layers));
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers,
                                               Triggers triggers) {
    return Overlapping(Solid::Place(*Shape::Box({}, halfSize), center, rotation), triggers, On(layers));
}

std::vector<Ref<Collider>> Physics::Overlap(const Collider& collider, LayerMask layers, Triggers triggers) {
    const Fixture* own = Fixture::Of(collider);
    if (!own) return {};
    // Overlapping catches up too, but its solid is read as an argument before that, and would be
    // out of date.
    Fixture::CatchUp();
    return Overlapping(own->GetSolid(), triggers,
                       [&](const Fixture& other) { return layers.Has(other.GetLayer()) && !own->IsOneWith(other); });
}

bool Physics::LayersMeet(Layer a, Layer b) { return !avoided[a.Index()].Has(b) && !avoided[b.Index()].Has(a); }

void Physics::SetLayersMeet(Layer a, Layer b, bool meet) {
    // Both masks are written because either one alone keeps the pair apart.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        const LayerMask before = avoided[layer.Index()];
        SetAvoided(layer, meet ? before & ~LayerMask{other} : before | LayerMask{other});
    }
}

// Replaces this layer's mask alone, so a pair stays apart while the other layer's mask still names
// this one.
void Physics::SetLayerMeetsOnly(Layer layer, LayerMask others) { SetAvoided(layer, ~others); }
