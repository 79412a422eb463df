// The space that a camera sees, for telling quickly what lies outside it.
#pragma once

#include <array>

#include "base/geometry.h"

class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    // Never false for a box that is partly inside, but may be true for one just outside a corner.
    bool Intersects(const Bounds& box) const;
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    // Each as (normal, offset): a point is on the inner side where Dot(normal, point) + offset >= 0.
    const std::array<Vec4, 6>& Planes() const { return planes_; }

private:
    std::array<Vec4, 6> planes_;  // facing inwards
};
