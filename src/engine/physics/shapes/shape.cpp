/*
 * Builds collision shapes on top of Bullet's and places them in the world as solids. Every shape
 * is stored around its own middle, with `center` kept aside, and Solid::Place adds that offset
 * back after turning it. Box, round and hull shapes get their Bullet shape at once, while a mesh
 * builds its triangle tree when first asked for it. ForTriangles takes a world region into the
 * mesh's space and hands the triangles back turned and measured from the caller's origin.
 */
#include "engine/physics/shapes/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/shapes/bullet_math.h"

namespace physics {
namespace {

// A shape that is scaled to nothing keeps this much, so that it still knows which side of a floor it is on.
constexpr float kLeastHalfSize = 0.001f;
constexpr float kAxisRounding = 1e-5f;

// A negative scale mirrors the centre but must not make the size negative: 0 to 2 scaled by -1 has
// centre -1 and size 2, so it spans -2 to 0.
Bounds Scaled(const Bounds& bounds, Vec3 scale) {
    return Bounds::Around(bounds.Center() * scale, bounds.Size() * glm::abs(scale));
}

Vec3 SnappedToWorldAxis(Vec3 axis) {
    const Vec3 nearest = AlongAxis(LargestAxis(axis), axis);
    return Distance(axis, nearest) < kAxisRounding ? nearest : axis;
}

class TriangleVisitor final : public btTriangleCallback {
public:
    // Keeps references to the axes and the callback, so it must not outlive the call that it is
    // made for.
    TriangleVisitor(const glm::mat3& axes, Vec3 offset, const std::function<void(const Triangle&)>& visit)
        : axes_(axes), offset_(offset), visit_(visit) {}

private:
    void processTriangle(btVector3* corners, int, int) override {
        visit_({Placed(corners[0]), Placed(corners[1]), Placed(corners[2])});
    }
    Vec3 Placed(const btVector3& corner) const { return axes_ * FromBullet(corner) + offset_; }

    const glm::mat3& axes_;
    Vec3 offset_;
    const std::function<void(const Triangle&)>& visit_;
};

}  // namespace

struct Shape::IndexedMesh {
    IndexedMesh(const Triangles& source, Vec3 scale, Vec3 center)
        : positions(source.positions), indices(source.indices.begin(), source.indices.end()) {
        for (Vec3& position : positions) position = position * scale - center;
        // A mirror turns the triangles inside out.
        if (scale.x * scale.y * scale.z < 0) std::reverse(indices.begin(), indices.end());
        // Bullet reads the two vectors in place instead of copying them, so they must not be
        // resized from here on.
        arrays.emplace(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                       static_cast<int>(positions.size()), &positions[0].x, sizeof(Vec3));
        const Vec3 halfSize = Scaled(source.bounds, scale).HalfSize();
        arrays->setPremadeAabb(ToBullet(-halfSize), ToBullet(halfSize));
        // The tree is built from the positions right here, so they must already be scaled and
        // centred.
        tree.emplace(&*arrays, /*useQuantizedAabbCompression=*/true);
    }

    std::vector<Vec3> positions;
    std::vector<int> indices;
    // The tree points to the arrays and these to the vectors above. Members are destroyed in
    // reverse order, so each goes before what it points to.
    std::optional<btTriangleIndexVertexArray> arrays;
    std::optional<btBvhTriangleMeshShape> tree;
};

Shape::Shape(Kind kind, Vec3 center, Vec3 halfSize) : kind(kind), center(center), halfSize(halfSize) {}
Shape::~Shape() = default;

std::unique_ptr<Shape> Shape::Box(Vec3 center, Vec3 halfSize) {
    auto shape = std::make_unique<Shape>(Kind::Box, center, glm::max(glm::abs(halfSize), kLeastHalfSize));
    auto box = std::make_unique<btBoxShape>(ToBullet(shape->halfSize));
    box->setMargin(0);
    // Bullet's box stores its half size less the margin. Writing it again once the margin is zero
    // makes it exactly halfSize, without rounding from taking the margin off and adding it back.
    box->setImplicitShapeDimensions(ToBullet(shape->halfSize));
    shape->convex_ = std::move(box);
    return shape;
}

std::unique_ptr<Shape> Shape::Round(Vec3 center, float radius, float halfLength) {
    radius = std::max(std::abs(radius), kLeastHalfSize);
    auto shape = std::make_unique<Shape>(Kind::Round, center, Vec3(radius, radius + halfLength, radius));
    // Bullet's height leaves out the round ends. Radius 0.5 and half length 1 give a height of 2
    // and a halfSize.y of 1.5; half length 0 gives a sphere.
    shape->convex_ = std::make_unique<btCapsuleShape>(radius, 2 * halfLength);
    return shape;
}

std::unique_ptr<Shape> Shape::Hull(const Triangles& triangles, Vec3 scale) {
    const Bounds bounds = Scaled(triangles.bounds, scale);
    auto shape = std::make_unique<Shape>(Kind::Hull, bounds.Center(), bounds.HalfSize());
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(0);
    // Passing false puts off the bounds, which are then worked out once after the loop instead of
    // for each point.
    for (Vec3 position : triangles.positions) hull->addPoint(ToBullet(position * scale - shape->center), false);
    hull->recalcLocalAabb();
    shape->convex_ = std::move(hull);
    return shape;
}

std::unique_ptr<Shape> Shape::Mesh(std::shared_ptr<const Triangles> triangles, Vec3 scale) {
    // Has to be read before the pointer is moved from below. Without triangles the shape has no
    // tree, and ForTriangles visits nothing.
    const Bounds bounds = triangles ? Scaled(triangles->bounds, scale) : Bounds();
    auto shape = std::make_unique<Shape>(Kind::Mesh, bounds.Center(), bounds.HalfSize());
    shape->triangles_ = std::move(triangles);
    shape->meshScale_ = scale;
    return shape;
}

btBvhTriangleMeshShape* Shape::TriangleTree() const {
    if (!triangles_) return nullptr;
    if (!indexed_) indexed_ = std::make_unique<IndexedMesh>(*triangles_, meshScale_, center);
    return &*indexed_->tree;
}

Solid Solid::Place(const Shape& shape, Vec3 position, Quat rotation) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) axes[axis] = SnappedToWorldAxis(axes[axis]);
    // The solid only points to the shape, which must outlive it.
    return {&shape, position + axes * shape.center, axes};
}

Bounds Solid::GetBounds() const {
    const Vec3 size = shape->halfSize;
    // A round shape is a segment along its y axis, grown by the radius. With size (0.5, 1.5, 0.5)
    // lying along x, this gives (1 + 0.5, 0.5, 0.5).
    const Vec3 halfSize =
        shape->kind == Shape::Kind::Round ? glm::abs(axes[1]) * (size.y - size.x) + size.x : TurnedHalfSize(axes, size);
    return {center - halfSize, center + halfSize};
}

void Solid::ForTriangles(const Bounds& region, Vec3 origin, const std::function<void(const Triangle&)>& visit) const {
    const btBvhTriangleMeshShape* tree = shape->TriangleTree();
    if (!tree) return;
    const Vec3 middle = ToLocal(region.Center());
    // Transposing a rotation inverts it. The turned region is boxed again in the mesh's space and
    // may grow, so callers can be handed triangles outside their region and must test each one.
    const Vec3 halfSize = TurnedHalfSize(glm::transpose(axes), region.HalfSize());
    // Bullet's tree cannot be asked about anything outside of itself.
    const Bounds whole{-shape->halfSize, shape->halfSize};
    TriangleVisitor visitor(axes, center - origin, visit);
    // Clamping flattens a region that lies wholly outside onto the border: 3 to 5 against a whole
    // of -1 to 1 becomes 1 to 1, and triangles there may still be visited.
    tree->processAllTriangles(&visitor, ToBullet(whole.ClosestPoint(middle - halfSize)),
                              ToBullet(whole.ClosestPoint(middle + halfSize)));
}

}  // namespace physics
