// The shapes that things collide with and that queries find. A collider belongs to the nearest PhysicsBody on or above
// its object; without one it stands still, though it may be moved by its transform. It follows the object's world
// scale and lies on the object's layer. Disable it, or deactivate its object, to take it out of the world.
#pragma once

#include <memory>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"

class Mesh;
class PhysicsBody;

namespace physics {
class Fixture;
class Shape;
struct Triangles;
}  // namespace physics

// What AtContactBegin, AtContactStay and AtContactEnd are told. They run on the collider's object, and on its body's
// where that is another. At least one side is a moving body; there is no stay while both sides rest.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;  // from the other collider towards our own
};

class Collider : public Component {
public:
    // Two surfaces rub with the geometric mean of their values, so 0 on either side slides freely.
    float friction = 0.6f;

    Collider();
    ~Collider() override;

    // A trigger stops nothing. After each physics step, the objects of both colliders hear of every overlap that the
    // layer matrix allows, whether or not they have bodies, except within one body. A collider that leaves the world
    // ends its overlaps silently. Nothing is sensed between two steps: make a fast trigger as long as its stride.
    bool IsTrigger() const { return isTrigger_; }
    Collider& SetTrigger(bool isTrigger);

    // In the world. Valid at once, also while inactive.
    Bounds GetBounds() const;
    Ref<PhysicsBody> Body() const;

protected:
    // Sets one of the values that MakeShape reads.
    template <class T>
    void Reshape(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        NoteShapeChanged();
    }

private:
    friend class physics::Fixture;

    virtual std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const = 0;
    void NoteShapeChanged();

    void AtEnable() override;
    void AtDisable() override;
    void AtMoved() override;
    void AtAncestryChanged() override;
    void AtLayerChanged() override;

    std::unique_ptr<physics::Fixture> fixture_;  // while it is in the world
    bool isTrigger_ = false;
};

// object.Add<BoxCollider>(size, center)
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size_(size), center_(center) {}

    Vec3 Size() const { return size_; }
    Vec3 Center() const { return center_; }
    void SetSize(Vec3 size);
    void SetCenter(Vec3 center);

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    Vec3 size_;
    Vec3 center_;
};

// Under an uneven scale it stays round, and grows by the largest factor.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius_(radius), center_(center) {}

    float Radius() const { return radius_; }
    Vec3 Center() const { return center_; }
    void SetRadius(float radius);
    void SetCenter(Vec3 center);

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    float radius_;
    Vec3 center_;
};

// Along the object's y axis. The height includes both caps; one below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : radius_(radius), height_(height), center_(center) {}

    float Radius() const { return radius_; }
    float Height() const { return height_; }
    Vec3 Center() const { return center_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetCenter(Vec3 center);

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    float radius_;
    float height_;
    Vec3 center_;
};

// Triangles, or with SetConvex the solid hull round them. A triangle stops bodies and rays only from its front, the
// side that is drawn: Cross(b - a, c - a) points there. Triggers and overlaps find it from both sides. Triangles
// that are not convex carry no moving body. Giving it new ones is cheap: they are indexed when something first comes
// near.
class MeshCollider : public Collider {
public:
    // Copies all parts of the mesh as it is now. An empty Ref leaves nothing to collide with.
    void SetMesh(const Ref<Mesh>& mesh);
    // Three indices for each triangle. Throws when one lies outside the positions.
    void SetTriangles(std::vector<Vec3> positions, std::vector<uint32_t> indices);

    bool IsConvex() const { return isConvex_; }
    MeshCollider& SetConvex(bool isConvex);

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    std::shared_ptr<const physics::Triangles> triangles_;
    bool isConvex_ = false;
};
