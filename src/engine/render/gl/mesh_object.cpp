/*
 * Keeps a mesh in one vertex buffer and one index buffer, tied together by a vertex array, and
 * draws stretches of its parts. Upload checks the data, lays the parts end to end and fills both
 * buffers; drawing later relies on the byte offsets and index ranges found then. Both forms of
 * Draw cut their shares to the part through IndicesOf, so a share that reaches too far draws less
 * instead of reading into the next part.
 */
#include "engine/render/gl/mesh_object.h"

#include <SDL2/SDL_video.h>
#include <string.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace gl {
namespace {

template <class T>
std::span<const std::byte> BytesOf(const std::vector<T>& list) {
    return std::as_bytes(std::span(list));
}

void CheckListLengths(const MeshData& data) {
    for (size_t length : {data.normals.size(), data.colors.size(), data.uvs.size()}) {
        // An empty list is allowed and means that the mesh lacks this attribute; any other must
        // match the positions one to one.
        if (length != 0 && length != data.positions.size()) {
            throw std::invalid_argument("A mesh's lists of vertices differ in length");
        }
    }
}

// Several draws in one call: a software renderer checks its state once for them all. OpenGL ES has it as an
// extension, which Mesa offers everywhere; without it, the shares are drawn one by one.
using MultiDraw = void (*)(GLenum mode, const GLsizei* counts, GLenum type, const void* const* offsets, GLsizei draws);

MultiDraw TheMultiDraw() {
    // The lookup runs once, at the first call, so a context must be current by then. The answer,
    // even a null one, is kept from then on.
    static const MultiDraw multiDraw = []() -> MultiDraw {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (!extensions || !strstr(extensions, "GL_EXT_multi_draw_arrays")) return nullptr;
        return reinterpret_cast<MultiDraw>(SDL_GL_GetProcAddress("glMultiDrawElementsEXT"));
    }();
    return multiDraw;
}

}  // namespace

MeshObject::MeshObject() {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
}

MeshObject::~MeshObject() {
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void MeshObject::Upload(const MeshData& data) {
    // Emptied before the checks, so that a throw from either of them leaves no parts to draw.
    parts_.clear();
    CheckListLengths(data);
    parts_ = LayOutParts(data);
    if (parts_.empty()) return;

    // The vertex array records the index buffer's binding and the attribute pointers, so it has to
    // be bound before both are set.
    glBindVertexArray(layout_);
    UploadVertices(data);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    size_t size = parts_.back().byteOffset + BytesOf(data.parts.back()).size();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    for (size_t i = 0; i < parts_.size(); ++i) {
        auto bytes = BytesOf(data.parts[i]);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, parts_[i].byteOffset, bytes.size(), bytes.data());
    }
}

std::vector<MeshObject::Part> MeshObject::LayOutParts(const MeshData& data) {
    std::vector<Part> parts;
    size_t offset = 0;
    for (const MeshData::Indices& indices : data.parts) {
        // Parts of 6 and 3 indices start at bytes 0 and 24.
        Part& part = parts.emplace_back(Part{offset, static_cast<GLsizei>(indices.size())});
        offset += BytesOf(indices).size();
        // An empty part keeps its place, so that later parts keep their numbers, but it has no
        // lowest or highest index to look up.
        if (indices.empty()) continue;
        auto [lowest, highest] = std::minmax_element(indices.begin(), indices.end());
        if (*highest >= data.positions.size()) throw std::out_of_range("A mesh's index lies beyond its vertices");
        part.lowestIndex = *lowest;
        part.highestIndex = *highest;
    }
    return parts;
}

void MeshObject::UploadVertices(const MeshData& data) {
    const struct {
        Attribute attribute;
        GLint components;
        GLenum type;
        std::span<const std::byte> bytes;
    } lists[] = {
        {kPosition, 3, GL_FLOAT, BytesOf(data.positions)},
        {kNormal, 3, GL_FLOAT, BytesOf(data.normals)},
        {kColor, 4, GL_UNSIGNED_BYTE, BytesOf(data.colors)},
        {kUv, 4, GL_FLOAT, BytesOf(data.uvs)},
    };
    size_t size = 0;
    for (const auto& list : lists) size += list.bytes.size();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);

    size_t offset = 0;
    for (const auto& list : lists) {
        if (list.bytes.empty()) {
            // The shader then reads the constant value that SetUpContext gave this attribute.
            glDisableVertexAttribArray(list.attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, list.bytes.size(), list.bytes.data());
        glEnableVertexAttribArray(list.attribute);
        // Only the colours are normalized, so that bytes from 0 to 255 arrive as 0 to 1. Each list
        // is tightly packed, hence the stride of 0.
        glVertexAttribPointer(list.attribute, list.components, list.type, list.type != GL_FLOAT, 0,
                              reinterpret_cast<const void*>(offset));
        offset += list.bytes.size();
    }
}

std::pair<size_t, GLsizei> MeshObject::IndicesOf(const Part& part, TriangleShare share) {
    const GLsizei triangles = part.indexCount / 3;
    // With 12 indices there are 4 triangles; a share of 5 from 2 is cut to 2, giving 6 indices
    // that start 24 bytes into the part. A start beyond the end leaves a count of 0.
    const GLsizei first = std::clamp<GLsizei>(share.first, 0, triangles);
    const GLsizei count = share.count < 0 ? triangles - first : std::min<GLsizei>(share.count, triangles - first);
    return {part.byteOffset + size_t(first) * 3 * sizeof(uint32_t), count * 3};
}

int MeshObject::Draw(size_t index, TriangleShare share) const {
    if (index >= parts_.size()) return 0;
    const Part& part = parts_[index];
    const auto [offset, count] = IndicesOf(part, share);
    if (count == 0) return 0;
    glBindVertexArray(layout_);
    // The part's lowest and highest index hold for any share of it.
    glDrawRangeElements(GL_TRIANGLES, part.lowestIndex, part.highestIndex, count, GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(offset));
    return count / 3;
}

int MeshObject::Draw(size_t index, std::span<const TriangleShare> shares) const {
    const MultiDraw multiDraw = TheMultiDraw();
    if (shares.size() == 1 || !multiDraw || index >= parts_.size()) {
        int triangles = 0;
        for (const TriangleShare& share : shares) triangles += Draw(index, share);
        return triangles;
    }
    // Kept between calls to reuse their memory, and therefore cleared before each use.
    thread_local std::vector<GLsizei> counts;
    thread_local std::vector<const void*> offsets;
    counts.clear();
    offsets.clear();
    GLsizei indices = 0;
    for (const TriangleShare& share : shares) {
        const auto [offset, count] = IndicesOf(parts_[index], share);
        if (count == 0) continue;
        counts.push_back(count);
        offsets.push_back(reinterpret_cast<const void*>(offset));
        indices += count;
    }
    if (counts.empty()) return 0;
    glBindVertexArray(layout_);
    multiDraw(GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, offsets.data(), GLsizei(counts.size()));
    return indices / 3;
}

}  // namespace gl
