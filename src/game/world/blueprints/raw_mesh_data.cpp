/*
 * Copies triangles out of a finished mesh and back into one, and chooses the sub-mesh for each way
 * of rendering.
 */
#include "game/world/blueprints/raw_mesh_data.h"

#include "engine/render/mesh.h"

RawMeshData::RawMeshData(const Mesh& mesh)
    : vertices(mesh.Data().positions),
      uvs(mesh.Data().uvs),
      allIndices(mesh.Data().parts),
      normal(mesh.Data().normals) {
    // A mesh may come with fewer uvs than vertices; both lists must be equally long, as they share
    // their indices.
    uvs.resize(vertices.size());
}

RawMeshData::SubMesh RawMeshData::GetSubIndex(RenderType renderType) {
    switch (renderType) {
        case RenderType::CutoutCross: return kVegetation;
        case RenderType::Cutout: return kCutout;
        case RenderType::Transp6tex: return kTransparent;
        default: return kOpaque;
    }
}

void RawMeshData::ToMesh(Mesh& mesh) const {
    MeshData data{.positions = vertices, .normals = normal, .uvs = uvs, .parts = allIndices};
    // Normals that came with a copied mesh are kept.
    if (normal.empty()) data.ComputeNormals();
    mesh.SetData(std::move(data));
}
