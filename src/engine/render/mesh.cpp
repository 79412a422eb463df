/*
 * Counts the changes to the data, so that bounds and upload are worked out late and not again
 * until the next change.
 */
#include "engine/render/mesh.h"

#include "engine/render/gl/mesh_object.h"

Mesh::Mesh(MeshData data) : data_(std::move(data)) {}

Mesh::~Mesh() = default;

Ref<Mesh> Mesh::Create(MeshData data) { return MakeAsset<Mesh>(std::move(data)); }

MeshData& Mesh::Edit() {
    ++version_;
    bounds_.reset();
    forgetsVertices_ = false;
    return data_;
}

const Bounds& Mesh::GetBounds() const {
    if (!bounds_) bounds_ = data_.ComputeBounds();
    return *bounds_;
}

gl::MeshObject& Mesh::Uploaded() const {
    if (!object_) object_ = std::make_unique<gl::MeshObject>();
    if (std::exchange(uploadedVersion_, version_) != version_) object_->Upload(data_);
    if (forgetsVertices_ && !data_.positions.empty()) {
        // Stores the bounds while the positions are still there to work them out from.
        bounds_ = GetBounds();
        data_ = {.parts = std::move(data_.parts)};
    }
    return *object_;
}
