// Triangles on their way into a mesh of blocks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/math.h"
#include "game/world/voxel/voxel_definition.h"

class Mesh;

struct RawMeshData {
    using Indices = std::vector<uint32_t>;

    // The sub-meshes of a mesh of blocks.
    enum SubMesh { kOpaque, kVegetation, kCutout, kTransparent, kSubMeshes };

    std::vector<Vec3> vertices;
    std::vector<Vec4> uvs;  // u, v, alpha, light
    std::vector<Indices> allIndices;
    std::vector<Vec3> normal;  // only in the copy of a mesh

    RawMeshData() = default;
    explicit RawMeshData(int subMeshCount) : allIndices(subMeshCount) {}
    explicit RawMeshData(const Mesh& mesh);

    int Count() const { return static_cast<int>(vertices.size()); }
    static SubMesh GetSubIndex(RenderType renderType);
    Indices& GetTriangles(RenderType renderType) { return allIndices.at(GetSubIndex(renderType)); }
    Indices& GetTriangles() { return allIndices.at(kOpaque); }
    const Indices& GetTriangles() const { return allIndices.at(kOpaque); }

    void ToMesh(Mesh& mesh) const;

    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& data, size_t index, size_t length) {
        if (length == data.size()) return data;
        const auto part = std::span(data).subspan(index, length);
        return {part.begin(), part.end()};
    }
};
