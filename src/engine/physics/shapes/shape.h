// The geometry of a collider: a Shape has its scale built in, and a Solid is a Shape placed in the world.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"

class btBvhTriangleMeshShape;
class btConvexShape;

namespace physics {

using Triangle = std::array<Vec3, 3>;

struct Triangles {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    Bounds bounds;
};

class Shape {
public:
    // Round shapes are spheres and capsules.
    enum class Kind { Box, Round, Hull, Mesh };

    static std::unique_ptr<Shape> Box(Vec3 center, Vec3 halfSize);
    // `halfLength` is that of the straight part, along y.
    static std::unique_ptr<Shape> Round(Vec3 center, float radius, float halfLength = 0);
    static std::unique_ptr<Shape> Hull(const Triangles& triangles, Vec3 scale);
    static std::unique_ptr<Shape> Mesh(std::shared_ptr<const Triangles> triangles, Vec3 scale);

    Shape(Kind kind, Vec3 center, Vec3 halfSize);
    ~Shape();

    const Kind kind;
    // The box round it, from the object's origin. All else is measured from this box's centre.
    const Vec3 center;
    const Vec3 halfSize;

    bool IsConvex() const { return convex_ != nullptr; }
    // Not of a mesh. Its margin is the radius of a round shape, and otherwise 0.
    btConvexShape& Convex() const { return *convex_; }
    // Only of a mesh, and built on first use. None when there are no triangles.
    btBvhTriangleMeshShape* TriangleTree() const;

private:
    struct IndexedMesh;

    std::unique_ptr<btConvexShape> convex_;
    std::shared_ptr<const Triangles> triangles_;
    Vec3 meshScale_;
    mutable std::unique_ptr<IndexedMesh> indexed_;
};

struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

struct Solid {
    const Shape* shape = nullptr;
    Vec3 center;
    glm::mat3 axes{1};

    // Axes that are within rounding of the world's become exactly those.
    static Solid Place(const Shape& shape, Vec3 position, Quat rotation);

    Bounds GetBounds() const;
    Vec3 ToLocal(Vec3 point) const { return (point - center) * axes; }

    // Visits a mesh's triangles in and near the region. To keep precision far from the world's origin, their corners
    // are measured from `origin`.
    void ForTriangles(const Bounds& region, Vec3 origin, const std::function<void(const Triangle&)>& visit) const;
    std::optional<SurfaceHit> Cast(const Ray& ray, float length) const;
};

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

// The half size of the box round a turned box.
inline Vec3 TurnedHalfSize(const glm::mat3& axes, Vec3 halfSize) {
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

inline int LargestAxis(Vec3 v) {
    const Vec3 size = glm::abs(v);
    return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

// Of length 1, towards the side of `v` on that axis.
inline Vec3 AlongAxis(int axis, Vec3 v) {
    Vec3 direction;
    direction[axis] = Sign(v[axis]);
    return direction;
}

}  // namespace physics
