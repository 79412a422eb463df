// The triangles of one graphic, in its element's space.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace ui {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
    float edge = 0;  // for letters only: where in the glyph's distance field their outline runs
};

struct VertexBuffer {
    // Bottom left, top left, top right and bottom right.
    using Corners = std::array<Vec2, 4>;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    static Corners CornersOf(const Rect& rect);

    // The box round the vertices.
    Rect Extent() const;

    void Clear();
    // Four vertices in the order of Corners, and the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const Corners& positions, const Corners& uvs, Color32 color, float edge = 0);
    void AddQuad(const Rect& rect, const Rect& uv, Color32 color, float edge = 0);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    // Three vertices for each triangle, and back.
    std::vector<Vertex> TriangleList() const;
    void SetTriangleList(std::vector<Vertex> list);
};

}  // namespace ui
