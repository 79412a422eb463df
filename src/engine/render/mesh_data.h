// Triangles as plain data, which any thread can fill and hand to a Mesh.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

// A triangle faces the side from which its corners run clockwise.
struct MeshData {
    using Indices = std::vector<uint32_t>;

    std::vector<Vec3> positions;
    // Each of these is empty, or as long as `positions`. Empty ones read as up, white and zero.
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    std::vector<Vec4> uvs;
    // A list of triangles for each material.
    std::vector<Indices> parts;

    // Keeps the memory for the next filling, and the number of parts.
    void Clear();
    // Made, with all before it, if need be.
    Indices& Part(size_t index = 0);
    size_t TriangleCount() const;
    Bounds ComputeBounds() const;
    // Each normal becomes the mean of the triangles that share its vertex.
    void ComputeNormals();

    struct Quad {
        Vec3 corners[4];  // bottom left, top left, top right and bottom right, as seen from the front
        Rect uv{{0, 0}, {1, 1}};
        Color32 color;
        size_t part = 0;
    };
    // Adds to all four lists of vertices.
    void AddQuad(const Quad& quad);
    void AddBox(const Bounds& box, Color32 color = {}, Rect uv = {{0, 0}, {1, 1}});
    // Adds each part of `other` to the part of the same number.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1));
};
