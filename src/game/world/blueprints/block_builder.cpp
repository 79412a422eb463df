/*
 * Turns a volume of block ids, or a single block, into one mesh. CreateMeshData and CreateBlock
 * both start with empty mesh data, let BuildKind choose a builder by render type, and hand the
 * result to the receiver. The builders only append, and must add one texture coordinate for each
 * vertex, in the same order, or all later ones shift. Neighbouring cells decide which cube faces
 * are drawn, how dark their corners are and which rails a fence gets.
 */
#include "game/world/blueprints/block_builder.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/blocks/template_sample.h"
#include "game/world/meshing/face_tables.h"
#include "game/world/meshing/voxel_materials.h"
#include "game/world/props/animated_items.h"

namespace {

constexpr FaceDirection kFaceOrder[] = {FaceDirection::Back,  FaceDirection::Forward, FaceDirection::Left,
                                        FaceDirection::Right, FaceDirection::Top,     FaceDirection::Bottom};

// The side that each rail of a fence reaches to, and how far its model follows the post's.
constexpr std::pair<Int3, int> kFenceRails[] = {{{-1, 0, 0}, 1}, {{1, 0, 0}, 3}, {{0, 0, -1}, 2}, {{0, 0, 1}, 4}};

// The returned reference outlives the local Ref because the block table keeps the definition. An
// id outside the table or in an unfilled slot is logged and drawn as kind 1, which must therefore
// be loaded.
const VoxelDefinition& DefinitionOrDefault(int id) {
    if (const Ref<VoxelDefinition> definition = BlockDef::GetDefinition(id)) return *definition;
    Log::Error(fmt::format("A blueprint holds the unknown block {}", id));
    return *BlockDef::GetDefinition(block_id::kDefault);
}

// The first model of a kind drawn by one. Without a model the build ends: the marks are what its log has always said.
int FirstModelOf(const BlockTemplate& kind, int id) {
    constexpr std::string_view kNoKind = "dsjdfd", kNoModel = "dsfdfdjdfd";
    if (!kind.definition) Log::Error(kNoKind);
    // An unfilled slot has no models either, so it logs both marks before the throw.
    if (kind.models.empty()) {
        Log::Error(kNoModel);
        throw FormatError(fmt::format("The block {} is drawn by a model, but has none", id));
    }
    return kind.models.front();
}

// A corner of a face is darkened by the three cells that touch it in the layer in front of the face.
float CornerLight(const BlockVolume& blocks, Int3 cell, Int3 normal, Vec3 corner) {
    // Corners lie half a cell from the centre, so doubling gives steps of one cell. For the top
    // face's corner (0.5, 0.5, -0.5) the diagonal is (1, 1, -1) and the axis is 1. Dropping axis 2
    // gives the side (1, 1, 0), and dropping 3 % 3 = 0 gives (0, 1, -1).
    const Int3 diagonal = corner * 2.0f;
    const int axis = normal.x ? 0 : normal.y ? 1 : 2;
    const auto sideLight = [&](int droppedAxis) {
        Int3 side = diagonal;
        side[droppedAxis % 3] = 0;
        return BlockBuilder::GetBlockLight(blocks, cell + side);
    };
    return BlockBuilder::ComputeVertexLight(FULL_LIGHT, sideLight(axis + 1), sideLight(axis + 2),
                                            BlockBuilder::GetBlockLight(blocks, cell + diagonal));
}

// The corners come as bottom left, top left, bottom right, top right. The quad is cut along
// corners 0 and 3 if splitsAtFirst, otherwise along 1 and 2; both index orders wind the same way,
// so the face keeps its front. The caller must then add four texture coordinates.
void AddQuad(RawMeshData& mesh, RenderType type, std::span<const Vec3, 4> corners, Vec3 pos, bool splitsAtFirst) {
    const auto n = static_cast<uint32_t>(mesh.Count());
    for (const Vec3& corner : corners) mesh.vertices.push_back(pos + corner);
    RawMeshData::Indices& triangles = mesh.GetTriangles(type);
    if (splitsAtFirst) {
        triangles.insert(triangles.end(), {n, n + 1, n + 3, n + 3, n + 2, n});
    } else {
        triangles.insert(triangles.end(), {n, n + 1, n + 2, n + 3, n + 2, n + 1});
    }
}

}  // namespace

// A material's position is the sub-mesh it draws, so this order has to follow
// RawMeshData::SubMesh.
std::vector<Ref<Material>> BlockBuilder::Materials() {
    return {VoxelMaterials::ForModels(), VoxelMaterials::ForPlants(), VoxelMaterials::ForModels(),
            VoxelMaterials::ForTransparent()};
}

Ref<Mesh> BlockBuilder::MeshOf(const BlockVolume& blocks) {
    const Ref<Mesh> mesh = Mesh::Create();
    const Int3 size = blocks.Size();
    // The receiver is called before CreateMeshData returns, so capturing the local mesh by
    // reference holds.
    BlockBuilder().CreateMeshData(blocks, {.xEnd = size.x, .zEnd = size.z}, size.y,
                                  [&](const RawMeshData& data) { data.ToMesh(*mesh); });
    return mesh;
}

// The bounds limit which columns are drawn, not which are looked at: neighbours come from the
// whole volume, so a face at the edge of the bounds is still hidden by an opaque block beyond it.
void BlockBuilder::CreateMeshData(const BlockVolume& blocks, Columns bound, int sizeY, const Receiver& receiver) {
    allMeshData_ = RawMeshData(RawMeshData::kSubMeshes);
    for (int y = 0; y < sizeY; ++y) {
        for (int z = bound.zStart; z < bound.zEnd; ++z) {
            for (int x = bound.xStart; x < bound.xEnd; ++x) {
                const int id = blocks(x, y, z);
                if (id != 0) BuildKind(blocks, {x, y, z}, Vec3(x, y, z) + 0.5f, DefinitionOrDefault(id));
            }
        }
    }
    receiver(allMeshData_);
}

void BlockBuilder::CreateBlock(const VoxelDefinition& typeBlock, const Receiver& receiver) {
    allMeshData_ = RawMeshData(RawMeshData::kSubMeshes);
    const VoxelDefinition* look = &typeBlock;
    if (typeBlock.sceneTemplate) {
        const TemplateSample sample(typeBlock.sceneTemplate);
        // An animated block is shown as the kind it refers to. The pointer stays valid after the
        // sample is destroyed, since it leads into the block table.
        if (const auto animated = sample->Get<AnimationBlock>()) look = &DefinitionOrDefault(animated->refDefId);
    }
    // With a zero model position a model is centred on the origin, whereas a cube, placed by its
    // cell, is centred on (0.5, 0.5, 0.5).
    BuildKind(BlockVolume(Int3(1)), {}, {}, *look);
    receiver(allMeshData_);
}

void BlockBuilder::BuildKind(const BlockVolume& blocks, Int3 cell, Vec3 modelPosition, const VoxelDefinition& def) {
    const BlockTemplate& kind = BlockDef::Get(def.DefId);
    // The pose is worked out only for the cases that use it. An offset of 1 raises the model by
    // half a cell.
    const auto pose = [&] {
        return ComposeMatrix(modelPosition + kUp * (def.offset * 0.5f), Misc::GetRotation(def.rotation), Vec3(1));
    };
    switch (def.renderType) {
        case RenderType::CutoutCross: return BuildCutoutCross(modelPosition, def);
        case RenderType::Custom: return BuildCustom(def.sceneTemplate, pose(), kind.texture);
        case RenderType::Fence: return BuildFence(blocks, cell, kind.texture);
        case RenderType::CustomMesh: return BuildCustomMesh(FirstModelOf(kind, def.DefId), pose(), kind.texture);
        default: return BuildBlock(blocks, cell, def);
    }
}

void BlockBuilder::BuildBlock(const BlockVolume& blocks, Int3 cell, const VoxelDefinition& def) {
    for (const FaceDirection face : kFaceOrder) {
        const Int3 normal = Vec3(NormalOf(face));
        // Only the neighbour counts, not the block's own type: two cutout blocks side by side both
        // keep the faces between them.
        if (HasBlockOpaque(blocks, cell + normal)) continue;
        const FaceVertices& corners = kFaceVertices[static_cast<int>(face)];
        Vec4 lights;
        for (int i = 0; i < 4; ++i) lights[i] = CornerLight(blocks, cell, normal, corners[i]);
        AddFaceWithAO(allMeshData_, corners, Vec3(cell) + 0.5f, def.TileOf(face), lights, def.renderType);
    }
}

// Neighbours are not consulted: both crossed quads are drawn at full light, even among solid
// blocks.
void BlockBuilder::BuildCutoutCross(Vec3 pos, const VoxelDefinition& def) {
    AddFaceVegetation(faceVerticesCross1, pos, def.textureIndexSide, FULL_LIGHT);
    AddFaceVegetation(faceVerticesCross2, pos, def.textureIndexSide, FULL_LIGHT);
}

void BlockBuilder::BuildCustom(const Template& model, const Mat4& pose, std::string_view texture) {
    const TemplateSample sample(model);
    // The sample is never active, so a search without Inactive::Include would leave out its parts.
    for (const Ref<MeshRenderer>& part : sample->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!part->mesh) continue;
        // The part's own matrix applies first, placing it within the template, then the pose
        // places the whole in the mesh.
        AddModel(RawMeshData(*part->mesh), pose * part->object.WorldMatrix(), texture, RawMeshData::kVegetation);
    }
}

void BlockBuilder::BuildCustomMesh(int meshId, const Mat4& pose, std::string_view texture) {
    AddModel(NativeMesh::AllModels.at(meshId).meshData, pose, texture, RawMeshData::kOpaque);
}

void BlockBuilder::BuildFence(const BlockVolume& blocks, Int3 cell, std::string_view texture) {
    // Every fence borrows the models of kind 200 and keeps its own texture. The four rails must
    // directly follow the post in AllModels: with the post at 40, a neighbour at x + 1 adds model
    // 43. Any block that is not empty draws a rail, not just another fence.
    const int post = BlockDef::Get(block_id::kFence).models.at(0);
    const Mat4 pose = ComposeMatrix(Vec3(cell) + 0.5f, {}, Vec3(1));
    BuildCustomMesh(post, pose, texture);
    for (const auto& [side, rail] : kFenceRails) {
        if (blocks.At(cell + side) != 0) BuildCustomMesh(post + rail, pose, texture);
    }
}

void BlockBuilder::AddModel(const RawMeshData& model, const Mat4& pose, std::string_view texture,
                            RawMeshData::SubMesh subMesh) {
    // Taken before the vertices are added, as the model's indices count from its own start: with 8
    // vertices present, its index 2 becomes 10. All the model's index lists end up in the one
    // given sub-mesh.
    const int first = allMeshData_.Count();
    for (const Vec3& vertex : model.vertices) allMeshData_.vertices.push_back(TransformPoint(pose, vertex));
    for (const RawMeshData::Indices& part : model.allIndices) {
        for (const uint32_t index : part) allMeshData_.allIndices[subMesh].push_back(first + index);
    }
    for (const Vec4& uv : NativeMesh::GetModelUvs(texture, model.uvs, FULL_LIGHT, 1)) allMeshData_.uvs.push_back(uv);
}

// If only corner 0 is dark, the sum of 0 and 3 is the smaller one, so the cut runs from 1 to 2 and
// the shade stays within one triangle.
void BlockBuilder::AddFaceWithAO(RawMeshData& mesh, std::span<const Vec3, 4> faceVertices, Vec3 pos, int textureIndex,
                                 Vec4 lights, RenderType renderType, const Rect& padding) {
    // Split along the brighter diagonal, a dark corner stays in its own triangle.
    AddQuad(mesh, renderType, faceVertices, pos, lights[0] + lights[3] > lights[1] + lights[2]);
    BlockDef::GetFaceUvs(textureIndex, mesh.uvs, lights[0], lights[1], lights[2], lights[3], 1, padding);
}

void BlockBuilder::AddFaceVegetation(std::span<const Vec3, 4> faceVertices, Vec3 pos, int textureIndex, float w) {
    AddQuad(allMeshData_, RenderType::CutoutCross, faceVertices, pos, false);
    // The final false gives each corner its own coordinate; otherwise all four would get the
    // tile's origin. Alpha is 0 here, but 1 for cube faces and models.
    BlockDef::GetFaceUvs(textureIndex, allMeshData_.uvs, w, w, w, w, 0, false);
}

// This averages the open cell in front of the face with the three around the corner. With full
// light L, all open gives L and one blocked side gives 3L/4. When both sides are blocked the
// diagonal cell is hidden behind them, so it is left out and L/4 remains.
float BlockBuilder::ComputeVertexLight(int voxelLight, int side1, int side2, int corner) {
    const bool cornerIsShutOff = side1 == 0 && side2 == 0;
    return (cornerIsShutOff ? voxelLight : voxelLight + side1 + side2 + corner) * 0.25f;
}

int BlockBuilder::GetBlockLight(const BlockVolume& blocks, Int3 cell) { return blocks.At(cell) == 0 ? FULL_LIGHT : 0; }

bool BlockBuilder::HasBlockOpaque(const BlockVolume& blocks, Int3 cell) {
    const int id = blocks.At(cell);
    if (id == 0) return false;
    // Blocks of the listed types don't hide what is behind them, so the faces next to them must be
    // drawn. An unknown id is judged as the default kind, just as it is drawn.
    switch (DefinitionOrDefault(id).renderType) {
        case RenderType::Cutout:
        case RenderType::CutoutCross:
        case RenderType::Custom:
        case RenderType::Transp6tex:
        case RenderType::Fence: return false;
        default: return true;
    }
}
