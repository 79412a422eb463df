/*
 * Tests two solids for overlap and finds their nearest or deepest point with Bullet's GJK and EPA
 * solver. Convex shapes go to the solver directly, while meshes are broken into triangles that are
 * tested one at a time. Positions are taken relative to a solid's centre, so the numbers stay
 * small however far from the world's origin the solids are.
 */
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/shapes/bullet_math.h"
#include "engine/physics/shapes/proximity.h"

namespace physics {
namespace {

using Gjk = btGjkEpaSolver2;

// Below this, the direction between two cores is noise.
constexpr float kLeastCoreDistance = 1e-4f;

// A convex shape is a core with a margin round it. Only round shapes have a margin, which is their radius.
struct Convex {
    // Not owned: the shape must outlive this. For a temporary TriangleShape that means using the
    // Convex within the same expression.
    const btConvexShape& shape;
    btTransform transform = btTransform::getIdentity();
};

Convex ConvexOf(const Solid& solid, Vec3 origin) {
    return {solid.shape->Convex(), btTransform(ToBullet(solid.axes), ToBullet(solid.center - origin))};
}

struct TriangleShape final : btTriangleShape {
    explicit TriangleShape(const Triangle& corners)
        : btTriangleShape(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2])) {
        // Bullet gives shapes a margin by default, which would make a triangle count as touching
        // too early.
        setMargin(0);
    }
};

btVector3 FirstGuess(const Convex& a, const Convex& b) { return a.transform.getOrigin() - b.transform.getOrigin(); }

// False when the cores overlap, nearly touch, or the solver fails; the result is then not to be
// used.
bool CoresAreApart(const Convex& a, const Convex& b, Gjk::sResults& result) {
    return Gjk::Distance(&a.shape, a.transform, &b.shape, b.transform, FirstGuess(a, b), result) &&
           result.distance > kLeastCoreDistance;
}

bool Overlaps(const Convex& a, const Convex& b) {
    Gjk::sResults result;
    // Spheres of radius 0.5 and 0.3 with centres 0.7 apart have cores 0.7 apart, which is within
    // 0.8, so they overlap.
    return !CoresAreApart(a, b, result) || result.distance <= a.shape.getMargin() + b.shape.getMargin();
}

std::optional<ContactPoint> NearestPoint(const Convex& own, const Convex& other) {
    Gjk::sResults result;
    const bool areApart = CoresAreApart(own, other, result);
    if (!areApart &&
        !Gjk::Penetration(&own.shape, own.transform, &other.shape, other.transform, FirstGuess(own, other), result)) {
        return std::nullopt;
    }
    // The solver gives the normal in the space of `own`, so it has to be turned by that basis.
    ContactPoint nearest{FromBullet(result.witnesses[1]), FromBullet(own.transform.getBasis() * result.normal),
                         result.distance};
    // Distance measures between cores, so the margins come off here; Penetration has already
    // counted them. With radii 0.5 and 0.3 and cores 1 apart, the point moves out 0.3 and the
    // distance becomes 0.2.
    if (areApart) {
        nearest.point += nearest.normal * other.shape.getMargin();
        nearest.distance -= own.shape.getMargin() + other.shape.getMargin();
    }
    return nearest;
}

// The convex shape is measured from `origin`, and lies within the region.
bool Overlaps(const Convex& convex, Vec3 origin, const Bounds& region, const Solid& other) {
    if (other.shape->IsConvex()) return Overlaps(convex, ConvexOf(other, origin));
    bool overlaps = false;
    other.ForTriangles(region, origin, [&](const Triangle& triangle) {
        // The visit cannot be stopped early, so after the first overlap the remaining triangles
        // just skip the solver.
        overlaps = overlaps || Overlaps(convex, Convex{TriangleShape(triangle)});
    });
    return overlaps;
}

}  // namespace

bool Overlaps(const Solid& a, const Solid& b) {
    if (!a.GetBounds().Intersects(b.GetBounds())) return false;
    if (a.shape->IsConvex()) return Overlaps(ConvexOf(a, a.center), a.center, a.GetBounds(), b);
    // Swapping puts the convex solid first. Past this line both are meshes.
    if (b.shape->IsConvex()) return Overlaps(b, a);

    bool overlaps = false;
    a.ForTriangles(b.GetBounds(), a.center, [&](const Triangle& triangle) {
        // The corners are relative to a.center, but a region is in world space, so the centre is
        // added back.
        Bounds region{triangle[0] + a.center, triangle[0] + a.center};
        for (Vec3 corner : triangle) region.Include(corner + a.center);
        overlaps = overlaps || Overlaps(Convex{TriangleShape(triangle)}, a.center, region, b);
    });
    return overlaps;
}

std::optional<ContactPoint> NearestPoint(const Solid& own, const Solid& other) {
    return NearestPoint(ConvexOf(own, own.center), ConvexOf(other, own.center));
}

std::optional<ContactPoint> NearestPoint(const Solid& own, const Triangle& triangle) {
    return NearestPoint(ConvexOf(own, own.center), Convex{TriangleShape(triangle)});
}

}  // namespace physics
