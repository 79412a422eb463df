/*
 * Numbers the models and moves their texture coordinates into tiles of the atlas. Init publishes
 * the component's list as AllModels, which lookups by model id depend on. The GetModelUvs
 * overloads differ in how they find the tile and share one helper for the move.
 */
#include "game/world/blocks/native_mesh.h"

#include "game/world/blocks/block_def.h"

namespace {

constexpr Rect kAsItIs{{0, 0}, {1, 1}};

std::vector<Vec4> MoveInto(const Rect& tile, std::span<const Vec4> uvs, float light, float alpha) {
    std::vector<Vec4> moved;
    moved.reserve(uvs.size());
    for (const Vec4& uv : uvs) moved.emplace_back(tile.min + Vec2(tile.size.y, tile.size.x) * Vec2(uv), alpha, light);
    return moved;
}

}  // namespace

void NativeMesh::Init() {
    if (BlockDef::initialized) return;
    // An id is the model's index, so AllModels.at(id) finds it. The ids are set before the copy,
    // which carries them along.
    for (int16_t id = 0; MeshInfo & model : Models) model.Id = id++;
    AllModels = Models;
}

void NativeMesh::GetModelUvs(std::string_view texture, std::vector<Vec4>& uvs, int meshId, float light, float alpha) {
    const std::vector<Vec4> moved = GetModelUvs(texture, AllModels.at(meshId).meshData.uvs, light, alpha);
    uvs.insert(uvs.end(), moved.begin(), moved.end());
}

std::vector<Vec4> NativeMesh::GetModelUvs(std::string_view texture, std::span<const Vec4> uvs, float light, float alpha,
                                          bool lightOnly) {
    const auto sprite = BlockDef::Sprites.find(texture);
    // A name the atlas lacks is no error: the unit rectangle leaves u and v unchanged, and only
    // alpha and light are filled in.
    return MoveInto(lightOnly || sprite == BlockDef::Sprites.end() ? kAsItIs : sprite->second.rect, uvs, light, alpha);
}

std::vector<Vec4> NativeMesh::GetModelUvs(int texture, std::span<const Vec4> uvs, float light, float alpha) {
    return MoveInto(BlockDef::SpriteInfos.at(texture).rect, uvs, light, alpha);
}
