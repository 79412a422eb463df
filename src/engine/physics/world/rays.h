// Rays through the fixtures, as of their last catching up.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/world/fixture.h"

namespace physics {

using FixtureFilter = std::function<bool(const Fixture&)>;

std::optional<RayHit> NearestHit(const Ray& ray, float length, Among among, const FixtureFilter& accepts);
// Nearest first.
std::vector<RayHit> AllHits(const Ray& ray, float length, Among among, const FixtureFilter& accepts);

}  // namespace physics
