// Contacts between a box and one flat face of something else. Bullet's own would let the box catch on the seam between
// two faces: it can only smooth seams within one mesh whose triangles share whole edges, and merged block faces do not.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/shapes/proximity.h"

namespace physics {

// A true edge is met from a direction near the normal of one of its two faces; the seam in a flat surface is met from
// the side. This is the least cosine between a contact's normal and its face's.
inline constexpr float kLeastEdgeFacing = 0.5f;

// The face is convex and one-sided, with its corners in the order of a mesh's triangle. They and the contacts are
// measured from the box's centre.
void FindBoxOnFace(const Solid& box, std::span<const Vec3> corners, float reach, std::vector<ContactPoint>& found);

}  // namespace physics
