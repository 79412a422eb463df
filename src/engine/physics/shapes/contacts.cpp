#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/shapes/box_on_face.h"
#include "engine/physics/shapes/bullet_math.h"
#include "engine/physics/shapes/proximity.h"

// Until FindContacts hands them over, points are measured from the centre of the solid called `own`.

namespace physics {
namespace {

using Contacts = std::vector<ContactPoint>;
using Kind = Shape::Kind;

// From this depth on, two solids are simply pushed apart the shortest way.
constexpr float kDeepPenetration = 0.05f;
// Cosines between a contact's normal and its face's: where the contact is on the face itself, and where it is so
// near the rim that it is more likely a seam than an edge.
constexpr float kOnFace = 0.999f;
constexpr float kAtSeam = 0.95f;
constexpr float kRestingGap = 0.005f;
// A rim that lies ahead may be only a seam. It is allowed this share of the radius into a round shape, which is more
// than a seam ever gets and too little to pass through a true edge.
constexpr float kRimAllowance = 0.5f;

void AddUnlessAtSeam(const Solid& own, ContactPoint contact, Vec3 faceNormal, float reach, Contacts& found) {
    const float facing = Dot(contact.normal, faceNormal);
    if (facing < kLeastEdgeFacing) return;
    if (facing < kOnFace && contact.distance > kRestingGap) {
        contact.distance += kRimAllowance * own.shape->Convex().getMargin();
    } else if (facing > kAtSeam) {
        contact.normal = faceNormal;
    }
    if (contact.distance <= reach) found.push_back(contact);
}

bool LiesOver(const Triangle& triangle, Vec3 normal, Vec3 point) {
    for (int i = 0; i < 3; ++i) {
        if (Dot(Cross(normal, triangle[(i + 1) % 3] - triangle[i]), point - triangle[i]) < 0) return false;
    }
    return true;
}

void FindConvexOnTriangle(const Solid& own, const Triangle& triangle, float reach, Contacts& found) {
    const Vec3 normal = Normalized(Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    if (Dot(normal, triangle[0]) >= 0) return;
    const Vec3 lowest =
        own.axes * FromBullet(own.shape->Convex().localGetSupportingVertex(ToBullet(-normal * own.axes)));
    const float height = Dot(normal, lowest - triangle[0]);
    if (height > reach) return;

    if (LiesOver(triangle, normal, lowest)) {
        found.push_back({lowest - normal * height, normal, height});
    } else if (const std::optional<ContactPoint> nearest = NearestPoint(own, triangle)) {
        AddUnlessAtSeam(own, *nearest, normal, reach, found);
    }
}

void FindOnMesh(const Solid& own, const Solid& mesh, float reach, Contacts& found) {
    mesh.ForTriangles(Grown(own.GetBounds(), reach), own.center, [&](const Triangle& triangle) {
        if (own.shape->kind == Kind::Box) {
            FindBoxOnFace(own, triangle, reach, found);
        } else {
            FindConvexOnTriangle(own, triangle, reach, found);
        }
    });
}

// False, with nothing added, unless the boxes are deep in each other.
bool FindDeepInBox(const Solid& own, const Solid& other, Contacts& found) {
    struct Collector final : btDiscreteCollisionDetectorInterface::Result {
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
            points.push_back({FromBullet(point), FromBullet(normal), distance});
            isDeep |= distance < -kDeepPenetration;
        }

        Contacts points;
        bool isDeep = false;
    } collector;

    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = btTransform(ToBullet(own.axes));
    input.m_transformB = btTransform(ToBullet(other.axes), ToBullet(other.center - own.center));
    btBoxBoxDetector(&static_cast<btBoxShape&>(own.shape->Convex()), &static_cast<btBoxShape&>(other.shape->Convex()))
        .getClosestPoints(input, collector, nullptr);
    if (collector.isDeep) found.insert(found.end(), collector.points.begin(), collector.points.end());
    return collector.isDeep;
}

void FindBoxOnBox(const Solid& own, const Solid& other, float reach, Contacts& found) {
    if (FindDeepInBox(own, other, found)) return;
    const Vec3 halfSize = other.shape->halfSize;
    const Vec3 towardsOwn = other.ToLocal(own.center);
    for (int axis = 0; axis < 3; ++axis) {
        const float side = Sign(towardsOwn[axis]);
        const Vec3 middle = other.center - own.center + other.axes[axis] * (side * halfSize[axis]);
        const Vec3 u = other.axes[(axis + 1) % 3] * (side * halfSize[(axis + 1) % 3]);
        const Vec3 v = other.axes[(axis + 2) % 3] * halfSize[(axis + 2) % 3];
        FindBoxOnFace(own, std::array{middle - u - v, middle + u - v, middle + u + v, middle - u + v}, reach, found);
    }
}

void FindOnConvex(const Solid& own, const Solid& other, float reach, Contacts& found) {
    const std::optional<ContactPoint> nearest = NearestPoint(own, other);
    if (!nearest || nearest->distance > reach) return;
    if (other.shape->kind != Kind::Box) return found.push_back(*nearest);
    const Vec3 local = nearest->normal * other.axes;
    AddUnlessAtSeam(own, *nearest, other.axes * AlongAxis(LargestAxis(local), local), reach, found);
}

// Of two solids, the one with the flatter and larger faces is the surface that the other rests on.
std::pair<int, float> SurfaceRank(const Shape& shape) {
    return {shape.kind == Kind::Mesh ? 2 : shape.kind == Kind::Box ? 1 : 0, LengthSquared(shape.halfSize)};
}

void FindOnSurface(const Solid& own, const Solid& surface, float reach, Contacts& found) {
    if (!surface.shape->IsConvex()) return FindOnMesh(own, surface, reach, found);
    if (own.shape->kind == Kind::Box) return FindBoxOnBox(own, surface, reach, found);
    FindOnConvex(own, surface, reach, found);
}

}  // namespace

void FindContacts(const Solid& own, const Solid& other, float reach, Contacts& found) {
    const bool isSwapped = SurfaceRank(*own.shape) > SurfaceRank(*other.shape);
    const Solid& resting = isSwapped ? other : own;
    if (!resting.shape->IsConvex()) return;

    const size_t first = found.size();
    FindOnSurface(resting, isSwapped ? own : other, reach, found);
    for (ContactPoint& contact : std::span(found).subspan(first)) {
        contact.point += resting.center;
        if (isSwapped) contact = {contact.point + contact.normal * contact.distance, -contact.normal, contact.distance};
    }
}

}  // namespace physics
