// Rays, boxes and rectangles. Every contains and intersects test includes the faces.
#pragma once

#include <optional>

#include "base/math.h"

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  // of length 1

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 HalfSize() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }

    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    // How far along the ray it enters the box; negative when the ray starts inside.
    std::optional<float> Hit(const Ray& ray) const;

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    // The box round this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

// A rectangle from its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const {
        return glm::all(glm::lessThanEqual(min, point)) && glm::all(glm::lessThanEqual(point, Max()));
    }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};
