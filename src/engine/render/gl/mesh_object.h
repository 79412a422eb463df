// A mesh's copy on the graphics card.
#pragma once

#include <vector>

#include "engine/render/gl/state.h"
#include "engine/render/mesh_data.h"

namespace gl {

class MeshObject {
public:
    MeshObject();
    MeshObject(const MeshObject&) = delete;
    MeshObject& operator=(const MeshObject&) = delete;
    ~MeshObject();

    // Throws, and then draws nothing, when the data would make the driver read outside the vertices.
    void Upload(const MeshData& data);
    // Returns the number of triangles. Of the part's triangles, only `count` from `first`, unless it is negative.
    int Draw(size_t part, int first = 0, int count = -1) const;

private:
    struct Part {
        size_t byteOffset;
        GLsizei indexCount;
        GLuint lowestIndex, highestIndex;
    };

    static std::vector<Part> LayOutParts(const MeshData& data);
    void UploadVertices(const MeshData& data);

    GLuint layout_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    std::vector<Part> parts_;
};

}  // namespace gl
