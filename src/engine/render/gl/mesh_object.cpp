#include "engine/render/gl/mesh_object.h"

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
        if (length != 0 && length != data.positions.size()) {
            throw std::invalid_argument("A mesh's lists of vertices differ in length");
        }
    }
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
    parts_.clear();
    CheckListLengths(data);
    parts_ = LayOutParts(data);
    if (parts_.empty()) return;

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
        Part& part = parts.emplace_back(Part{offset, static_cast<GLsizei>(indices.size())});
        offset += BytesOf(indices).size();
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
            glDisableVertexAttribArray(list.attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, list.bytes.size(), list.bytes.data());
        glEnableVertexAttribArray(list.attribute);
        glVertexAttribPointer(list.attribute, list.components, list.type, list.type != GL_FLOAT, 0,
                              reinterpret_cast<const void*>(offset));
        offset += list.bytes.size();
    }
}

int MeshObject::Draw(size_t index, int first, int count) const {
    if (index >= parts_.size()) return 0;
    const Part& part = parts_[index];
    const GLsizei triangles = part.indexCount / 3;
    first = std::clamp<GLsizei>(first, 0, triangles);
    count = count < 0 ? triangles - first : std::min<GLsizei>(count, triangles - first);
    if (count == 0) return 0;
    glBindVertexArray(layout_);
    // The part's lowest and highest index hold for any share of it.
    glDrawRangeElements(GL_TRIANGLES, part.lowestIndex, part.highestIndex, count * 3, GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(part.byteOffset + size_t(first) * 3 * sizeof(uint32_t)));
    return count;
}

}  // namespace gl
