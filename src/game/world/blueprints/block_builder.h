// Turns a blueprint, or a single block, into a plain mesh: for previews and for debris. Corners are shaded by the
// volume itself; the world's light plays no part.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "game/world/blueprints/block_volume.h"
#include "game/world/blueprints/raw_mesh_data.h"

class Material;

class BlockBuilder {
public:
    using Receiver = std::function<void(const RawMeshData&)>;

    // The ends are excluded.
    struct Columns {
        int xStart = 0, zStart = 0, xEnd = 0, zEnd = 0;
    };

    // One for each sub-mesh of what it builds.
    static std::vector<Ref<Material>> Materials();
    // The whole volume, with its corner at the origin.
    static Ref<Mesh> MeshOf(const BlockVolume& blocks);

    void CreateMeshData(const BlockVolume& blocks, Columns bound, int sizeY, const Receiver& receiver);
    // A cube fills the cell at the origin, but a model is centred on the origin.
    void CreateBlock(const VoxelDefinition& typeBlock, const Receiver& receiver);

    // Appends a square of one tile. The lights run from 0 to 15, and `padding` is as in BlockDef::GetFaceUvs.
    static void AddFaceWithAO(RawMeshData& mesh, std::span<const Vec3, 4> faceVertices, Vec3 pos, int textureIndex,
                              Vec4 lights, RenderType renderType, const Rect& padding = {{0, 0}, {1, 1}});
    static float ComputeVertexLight(int voxelLight, int side1, int side2, int corner);
    static int GetBlockLight(const BlockVolume& blocks, Int3 cell);
    static bool HasBlockOpaque(const BlockVolume& blocks, Int3 cell);

private:
    void BuildKind(const BlockVolume& blocks, Int3 cell, Vec3 modelPosition, const VoxelDefinition& def);
    void BuildBlock(const BlockVolume& blocks, Int3 cell, const VoxelDefinition& def);
    void BuildCutoutCross(Vec3 pos, const VoxelDefinition& def);
    void BuildCustom(const Template& model, const Mat4& pose, std::string_view texture);
    void AddModel(const RawMeshData& model, const Mat4& pose, std::string_view texture, RawMeshData::SubMesh subMesh);
    void BuildCustomMesh(int meshId, const Mat4& pose, std::string_view texture);
    void BuildFence(const BlockVolume& blocks, Int3 cell, std::string_view texture);
    void AddFaceVegetation(std::span<const Vec3, 4> faceVertices, Vec3 pos, int textureIndex, float w);

    RawMeshData allMeshData_;
};
