/*
 * Gathers a graphic's vertices and the indices that join them into triangles, and converts between
 * shared vertices and a plain list of three per triangle.
 */
#include "engine/ui/vertex_buffer.h"

#include <numeric>

namespace ui {

VertexBuffer::Corners VertexBuffer::CornersOf(const Rect& rect) {
    const Vec2 max = rect.Max();
    return {rect.min, Vec2(rect.min.x, max.y), max, Vec2(max.x, rect.min.y)};
}

Rect VertexBuffer::Extent() const {
    if (vertices.empty()) return {};
    // Starts from a vertex, not from zero, or the box would always take in the origin.
    Vec2 min = vertices[0].position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return {min, max - min};
}

void VertexBuffer::Clear() {
    vertices.clear();
    indices.clear();
}

void VertexBuffer::AddQuad(const Corners& positions, const Corners& uvs, Color32 color, float edge) {
    // Read before the corners are added: a second quad starts at 4 and gets the triangles (4, 5,
    // 6) and (6, 7, 4).
    const auto first = static_cast<uint32_t>(vertices.size());
    for (size_t corner = 0; corner < positions.size(); ++corner) {
        vertices.push_back({positions[corner], uvs[corner], color, edge});
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexBuffer::AddQuad(const Rect& rect, const Rect& uv, Color32 color, float edge) {
    AddQuad(CornersOf(rect), CornersOf(uv), color, edge);
}

std::vector<Vertex> VertexBuffer::TriangleList() const {
    std::vector<Vertex> list;
    list.reserve(indices.size());
    for (uint32_t index : indices) list.push_back(vertices.at(index));
    return list;
}

void VertexBuffer::SetTriangleList(std::vector<Vertex> list) {
    vertices = std::move(list);
    // Vertices are no longer shared: a quad that went through TriangleList comes back with six,
    // indexed 0 to 5.
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
}

}  // namespace ui
