#include "base/geometry.h"

#include <limits>

std::optional<float> Bounds::Hit(const Ray& ray) const {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float toMax = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    if (enter > leave || leave < 0) return std::nullopt;
    return enter;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 corner = glm::max(min, other.min);
    return {corner, glm::max(glm::min(Max(), other.Max()) - corner, Vec2(0))};
}
