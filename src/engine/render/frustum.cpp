/*
 * Turns a view-projection matrix into six planes and tests boxes against them.
 */
#include "engine/render/frustum.h"

Frustum::Frustum(const Mat4& viewProjection) {
    Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    Vec3 center = box.Center();
    Vec3 half = box.HalfSize();
    for (const Vec4& plane : planes_) {
        Vec3 normal(plane);
        // The sum is the plane's value at the box's innermost corner, so negative means wholly
        // outside.
        if (Dot(normal, center) + Dot(glm::abs(normal), half) + plane.w < 0) return false;
    }
    return true;
}
