/*
 * Flattens a voxel definition into a VoxelStyle: its box, its tiles by face and, for fences and
 * custom meshes, its models. The models are turned, raised and given atlas coordinates here, so
 * that this work is done once per style and not for each cell.
 */
#include "game/world/meshing/voxel_style.h"

#include "game/world/blocks/block_def.h"
#include "game/world/blocks/native_mesh.h"

namespace {

constexpr int kFenceModels = 5;
constexpr float kScaleUnit = 0.1f;

MeshData PosedModel(const VoxelDefinition& definition, const std::string& texture, int meshId) {
    const RawMeshData& source = NativeMesh::AllModels.at(meshId).meshData;
    const Quat turn = Misc::GetRotation(definition.rotation);
    MeshData model;
    for (Vec3 vertex : source.vertices) model.positions.push_back(turn * vertex + kUp * (definition.offset * 0.5f));
    for (Vec3 normal : source.normal) model.normals.push_back(turn * normal);
    // Normals and coordinates must be as many as the positions; missing ones become upward normals
    // here and default coordinates below.
    model.normals.resize(model.positions.size(), kUp);
    NativeMesh::GetModelUvs(texture, model.uvs, meshId, 0, definition.alpha);
    model.uvs.resize(model.positions.size());
    model.Part() = source.GetTriangles();
    return model;
}

std::vector<MeshData> ModelsOf(const VoxelDefinition& definition) {
    const RenderType type = definition.renderType;
    if (type != RenderType::Fence && type != RenderType::CustomMesh) return {};
    const BlockTemplate& block = BlockDef::Get(definition.DefId);
    if (block.models.empty()) return {};
    std::vector<MeshData> models;
    // A fence's pieces have consecutive mesh ids: a first id of 70 gives 70 to 74.
    for (int piece = 0; piece < (type == RenderType::Fence ? kFenceModels : 1); ++piece) {
        models.push_back(PosedModel(definition, block.texture, block.models.front() + piece));
    }
    return models;
}

}  // namespace

VoxelStyle VoxelStyle::Of(const VoxelDefinition& definition) {
    const Vec3 size = Vec3(definition.scalerX, definition.scalerY, definition.scalerZ) * kScaleUnit;
    // The offset counts in half cells. Scalers of 10, 5 and 10 give a size of (1, 0.5, 1); at
    // offset 0 the slab spans y from -0.5 to 0, at offset 1 from 0 to 0.5.
    const Vec3 corner = Vec3(-size.x, definition.offset - 1, -size.z) * 0.5f;
    VoxelStyle style{.renderType = definition.renderType,
                     .slot = definition.materialBufferIndex,
                     .alpha = definition.alpha,
                     .generateColliders = definition.generateColliders,
                     .box = {corner, corner + size},
                     .models = ModelsOf(definition)};
    for (FaceDirection face : kFaces) style.tiles[static_cast<int>(face)] = definition.TileOf(face);
    return style;
}
