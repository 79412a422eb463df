/*
 * Casts a ray in two passes: the bounds of the fixtures give a cheap, sorted list of candidates,
 * and the solids themselves then give the exact hits. Both queries share that list. The one for
 * the nearest hit uses its order to stop early, while the one for all hits casts at every
 * candidate and sorts again by true distance.
 */
#include "engine/physics/world/rays.h"

namespace physics {
namespace {

constexpr float kBoundsSlack = 0.01f;

struct Candidate {
    const Fixture* fixture;
    float entry;  // into its bounds
};

std::vector<Candidate> CandidatesInOrder(const Ray& ray, float length, Among among, const FixtureFilter& accepts) {
    std::vector<Candidate> candidates;
    // Written this way round, the test turns away a NaN direction as well as a zero one.
    if (!(LengthSquared(ray.direction) > 0)) return candidates;
    for (const Fixture* fixture : Fixture::Along(ray, length, among)) {
        const std::optional<float> entry = Grown(fixture->GetBounds(), kBoundsSlack).Hit(ray);
        if (entry && *entry <= length && accepts(*fixture)) candidates.push_back({fixture, *entry});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](auto& a, auto& b) { return a.entry < b.entry; });
    return candidates;
}

std::optional<RayHit> Cast(const Ray& ray, float length, const Fixture& fixture) {
    const std::optional<SurfaceHit> hit = fixture.GetSolid().Cast(ray, length);
    if (!hit) return std::nullopt;
    return RayHit{fixture.collider, ray.PointAt(hit->distance), hit->normal, hit->distance};
}

}  // namespace

std::optional<RayHit> NearestHit(const Ray& ray, float length, Among among, const FixtureFilter& accepts) {
    std::optional<RayHit> nearest;
    for (const auto [fixture, entry] : CandidatesInOrder(ray, length, among, accepts)) {
        // No solid is hit before its bounds are entered, so from here on nothing can be nearer.
        // With a hit at 3, bounds entered at 2.5 are still tried, and bounds entered at 3.2 end
        // the search.
        if (nearest && entry > nearest->distance) break;
        std::optional<RayHit> hit = Cast(ray, length, *fixture);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
    }
    return nearest;
}

std::vector<RayHit> AllHits(const Ray& ray, float length, Among among, const FixtureFilter& accepts) {
    std::vector<RayHit> hits;
    for (const Candidate& candidate : CandidatesInOrder(ray, length, among, accepts)) {
        if (std::optional<RayHit> hit = Cast(ray, length, *candidate.fixture)) hits.push_back(std::move(*hit));
    }
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace physics
