// Triangles that can be drawn. They go to the graphics card when they are first drawn, and again after a change.
#pragma once

#include <memory>

#include "engine/render/mesh_data.h"
#include "engine/scene/asset.h"

namespace gl {
class MeshObject;
}

class Mesh : public Asset {
public:
    explicit Mesh(MeshData data = {});
    ~Mesh() override;

    static Ref<Mesh> Create(MeshData data = {});

    const MeshData& Data() const { return data_; }
    void SetData(MeshData data) { Edit() = std::move(data); }
    // For changing the data in place. Call it anew for each change: do not keep what it returns.
    MeshData& Edit();
    // Grows with every change.
    unsigned Version() const { return version_; }
    int PartCount() const { return static_cast<int>(data_.parts.size()); }

    // Worked out from the positions, unless it has been set since the last change.
    const Bounds& GetBounds() const;
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // For a large mesh that nothing reads: Data() loses its vertices once they are on the graphics card. The next
    // change must fill the mesh anew, and ends this.
    void ForgetVerticesOnceDrawn() { forgetsVertices_ = true; }

    // Up to date. Throws when an index or the length of a list does not fit the positions. For the drawing code.
    gl::MeshObject& Uploaded() const;

private:
    mutable MeshData data_;
    bool forgetsVertices_ = false;
    unsigned version_ = 1;
    mutable unsigned uploadedVersion_ = 0;
    mutable std::optional<Bounds> bounds_;
    mutable std::unique_ptr<gl::MeshObject> object_;
};
