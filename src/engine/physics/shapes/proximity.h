// How near two solids are to each other.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/shapes/shape.h"

namespace physics {

struct ContactPoint {
    Vec3 point;          // on the other solid
    Vec3 normal;         // from the other solid towards our own
    float distance = 0;  // negative when they penetrate
};

// Touching counts.
bool Overlaps(const Solid& a, const Solid& b);

// Adds the points at which the two penetrate or are within `reach` of each other. Seams between the faces of a flat
// surface give none that would stop a slide. Two meshes have no contacts.
void FindContacts(const Solid& own, const Solid& other, float reach, std::vector<ContactPoint>& found);

// The nearest or deepest point of two convex things. It and the triangle are measured from the centre of `own`.
std::optional<ContactPoint> NearestPoint(const Solid& own, const Solid& other);
std::optional<ContactPoint> NearestPoint(const Solid& own, const Triangle& triangle);

}  // namespace physics
