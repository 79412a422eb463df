/*
 * Keeps the physics world's Fixture in step with the collider component it stands for. The fixture
 * exists from AtEnable to AtDisable, and moves, new ancestors, layers and shape values are passed
 * on to it as notes. Setters go through Reshape, which passes on real changes only, and the
 * MakeShape overrides turn the stored values into a scaled shape. While there is no fixture the
 * notes are dropped, since the next one is built from the current values.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include "engine/physics/physics_body.h"
#include "engine/physics/shapes/shape.h"
#include "engine/physics/world/fixture.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

using physics::Fixture;
using physics::Shape;

Collider::Collider() { WatchMoves(); }
// Defined here because the unique_ptr needs the full Fixture type to delete it, and the header
// only declares it.
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger) {
    // The new flag is stored before the new fixture is built from this collider. The old fixture
    // is destroyed only after that, so for a moment there are two.
    if (std::exchange(isTrigger_, isTrigger) != isTrigger && fixture_) fixture_ = std::make_unique<Fixture>(*this);
    return *this;
}

Bounds Collider::GetBounds() const {
    // Outside the world, the bounds are worked out afresh from the object's present pose.
    if (!fixture_)
        return physics::Solid::Place(*Fixture::ShapeOf(*this), object.Position(), object.Rotation()).GetBounds();
    Fixture::CatchUp();
    return fixture_->GetBounds();
}

Ref<PhysicsBody> Collider::Body() const { return object.GetInParents<PhysicsBody>(); }

void Collider::AtEnable() { fixture_ = std::make_unique<Fixture>(*this); }
void Collider::AtDisable() { fixture_.reset(); }

void Collider::NoteShapeChanged() {
    if (fixture_) fixture_->NoteShapeChanged();
}

void Collider::AtMoved() {
    if (fixture_) fixture_->NoteMoved();
}

void Collider::AtAncestryChanged() {
    if (fixture_) fixture_->NoteKinChanged();
}

void Collider::AtLayerChanged() {
    if (fixture_) fixture_->NoteKinChanged();
}

void BoxCollider::SetSize(Vec3 size) { Reshape(size_, size); }
void BoxCollider::SetCenter(Vec3 center) { Reshape(center_, center); }

std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const {
    // The shape takes half sizes: a size of (2, 4, 6) under a scale of (1, 0.5, 1) gives (1, 1,
    // 3).
    return Shape::Box(center_ * scale, size_ * scale * 0.5f);
}

void SphereCollider::SetRadius(float radius) { Reshape(radius_, radius); }
void SphereCollider::SetCenter(Vec3 center) { Reshape(center_, center); }

std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
    // A radius of 0.5 under a scale of (1, 3, 2) becomes 1.5.
    return Shape::Round(center_ * scale, radius_ * scale[physics::LargestAxis(scale)]);
}

void CapsuleCollider::SetRadius(float radius) { Reshape(radius_, radius); }
void CapsuleCollider::SetHeight(float height) { Reshape(height_, height); }
void CapsuleCollider::SetCenter(Vec3 center) { Reshape(center_, center); }

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const float radius = std::max(std::abs(radius_ * scale.x), std::abs(radius_ * scale.z));
    // The last value is half the length between the cap centres. Radius 0.5 and height 2 give 0.5
    // unscaled; with x doubled the radius is 1 and nothing is left between the caps, a sphere.
    return Shape::Round(center_ * scale, radius, std::max(std::abs(height_ * scale.y) / 2 - radius, 0.0f));
}

void MeshCollider::SetMesh(const Ref<Mesh>& mesh) {
    if (!mesh) return SetTriangles({}, {});
    std::vector<uint32_t> indices;
    // The parts index the same positions, so their lists can be joined without offsets.
    for (const auto& part : mesh->Data().parts) indices.insert(indices.end(), part.begin(), part.end());
    SetTriangles(mesh->Data().positions, std::move(indices));
}

void MeshCollider::SetTriangles(std::vector<Vec3> positions, std::vector<uint32_t> indices) {
    // Must come first, as max_element has nothing to point to in an empty list.
    if (indices.empty()) return Reshape(triangles_, {});
    // With 4 positions, an index of 4 throws, and so do 5 indices. The collider then keeps its
    // former triangles. Passing this test also proves that positions[0] exists.
    if (indices.size() % 3 != 0 || *std::max_element(indices.begin(), indices.end()) >= positions.size()) {
        throw std::invalid_argument("The triangles of " + object.Path() + " do not fit their positions");
    }
    Bounds bounds{positions[0], positions[0]};
    for (Vec3 position : positions) bounds.Include(position);
    // Reshape compares pointers here, so new triangles count as a change even when equal to the
    // old.
    Reshape(triangles_,
            std::make_shared<physics::Triangles>(physics::Triangles{std::move(positions), std::move(indices), bounds}));
}

MeshCollider& MeshCollider::SetConvex(bool isConvex) {
    Reshape(isConvex_, isConvex);
    return *this;
}

std::unique_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const {
    // Shape::Hull needs actual triangles, so a convex collider without any takes the Mesh path,
    // which is handed the null pointer.
    return isConvex_ && triangles_ ? Shape::Hull(*triangles_, scale) : Shape::Mesh(triangles_, scale);
}
