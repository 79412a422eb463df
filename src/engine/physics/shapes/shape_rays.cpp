#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/shapes/bullet_math.h"
#include "engine/physics/shapes/shape.h"

namespace physics {
namespace {

// Lets a ray that runs along a face of a box hit it whichever way the numbers round.
constexpr float kGrazing = 1e-4f;
// Bullet casts along segments, best along short ones: a ray is cut to the shape's box, grown by this much.
constexpr float kRunUp = 0.1f;
constexpr float kSquaredCastAccuracy = 1e-7f;

std::optional<SurfaceHit> CastAtBox(const Ray& ray, Vec3 halfSize) {
    if (!Grown({-halfSize, halfSize}, kGrazing).Hit(ray)) return std::nullopt;

    // The ray enters by the last of the faces that it meets from the front.
    std::optional<SurfaceHit> entry;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(ray.direction[axis]) < kGrazing) continue;
        const Vec3 normal = AlongAxis(axis, -ray.direction);
        const float distance = (normal[axis] * halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
        if (!entry || distance > entry->distance) entry = {distance, normal};
    }
    if (!entry || entry->distance < -kGrazing) return std::nullopt;
    return SurfaceHit{std::max(entry->distance, 0.0f), entry->normal};
}

// These two give the distance as a fraction of the segment.
std::optional<SurfaceHit> CastAtConvex(const btVector3& from, const btVector3& to, const btConvexShape& shape) {
    const btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btConvexCast::CastResult result;
    result.m_subSimplexCastEpsilon = kSquaredCastAccuracy;
    const btTransform& still = btTransform::getIdentity();
    const bool isHit = btSubsimplexConvexCast(&point, &shape, &simplex)
                           .calcTimeOfImpact(btTransform(still.getBasis(), from), btTransform(still.getBasis(), to),
                                             still, still, result);
    // From inside, there is no normal.
    if (!isHit || result.m_normal.fuzzyZero() || result.m_fraction > 1) return std::nullopt;
    return SurfaceHit{result.m_fraction, FromBullet(result.m_normal)};
}

std::optional<SurfaceHit> CastAtMesh(const btVector3& from, const btVector3& to, btBvhTriangleMeshShape* tree) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;

        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
            // Dividing by the length keeps a normal that lies along an axis exact.
            hit = {fraction, FromBullet(normal) / normal.length()};
            return fraction;
        }

        std::optional<SurfaceHit> hit;
    } nearest(from, to, btTriangleRaycastCallback::kF_FilterBackfaces);

    if (tree) tree->performRaycast(&nearest, from, to);
    return nearest.hit;
}

std::optional<SurfaceHit> CastInsideBounds(const Ray& ray, float length, const Shape& shape) {
    const Bounds box = Grown({-shape.halfSize, shape.halfSize}, kRunUp);
    const std::optional<float> entry = box.Hit(ray);
    if (!entry) return std::nullopt;
    const float start = std::max(*entry, 0.0f);
    const float span = std::min(length - start + kGrazing, Length(box.Size()));
    if (span <= 0) return std::nullopt;

    const btVector3 from = ToBullet(ray.PointAt(start));
    const btVector3 to = from + ToBullet(ray.direction * span);
    std::optional<SurfaceHit> hit =
        shape.IsConvex() ? CastAtConvex(from, to, shape.Convex()) : CastAtMesh(from, to, shape.TriangleTree());
    if (hit) hit->distance = start + hit->distance * span;
    return hit;
}

}  // namespace

std::optional<SurfaceHit> Solid::Cast(const Ray& ray, float length) const {
    const Ray local{ToLocal(ray.origin), ray.direction * axes};
    const std::optional<SurfaceHit> hit =
        shape->kind == Shape::Kind::Box ? CastAtBox(local, shape->halfSize) : CastInsideBounds(local, length, *shape);
    if (!hit || hit->distance > length) return std::nullopt;
    return SurfaceHit{hit->distance, axes * hit->normal};
}

}  // namespace physics
