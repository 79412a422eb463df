// A mesh's copy on the graphics card.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/state.h"
#include "engine/render/mesh_data.h"

namespace gl {

// A stretch of a part's triangles: `count` from `first`, or all from `first` when the count is negative.
struct TriangleShare {
    int first = 0;
    int count = -1;
};

class MeshObject {
public:
    MeshObject();
    MeshObject(const MeshObject&) = delete;
    MeshObject& operator=(const MeshObject&) = delete;
    ~MeshObject();

    // Throws, and then draws nothing, when the data would make the driver read outside the vertices.
    void Upload(const MeshData& data);
    // Returns the number of triangles drawn.
    int Draw(size_t part, TriangleShare share = {}) const;
    // Several stretches of one part in one call, in their order, as each drawn apart would be.
    int Draw(size_t part, std::span<const TriangleShare> shares) const;

private:
    struct Part {
        size_t byteOffset;
        GLsizei indexCount;
        GLuint lowestIndex, highestIndex;
    };

    static std::vector<Part> LayOutParts(const MeshData& data);
    // The share within the part's triangles, as counts of indices from the start of the index buffer.
    static std::pair<size_t, GLsizei> IndicesOf(const Part& part, TriangleShare share);
    void UploadVertices(const MeshData& data);

    GLuint layout_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    std::vector<Part> parts_;
};

}  // namespace gl
