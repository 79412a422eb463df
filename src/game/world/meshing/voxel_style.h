// What the mesher needs to know of a voxel definition, as plain data that worker threads may share.
#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh_data.h"
#include "game/world/voxel/voxel_definition.h"

inline constexpr int kAtlasTilesPerRow = 32;
inline constexpr float kAtlasTileSize = 1.0f / kAtlasTilesPerRow;

constexpr Vec2 TileOrigin(int tile) {
    return {tile % kAtlasTilesPerRow * kAtlasTileSize, tile / kAtlasTilesPerRow * kAtlasTileSize};
}

struct VoxelStyle {
    RenderType renderType = RenderType::Invisible;
    int slot = 0;  // of its material
    float alpha = 1;
    bool generateColliders = false;
    std::array<int, kFaceCount> tiles{};  // by FaceDirection
    Bounds box;                           // of a slab, round the cell's middle
    // Turned and raised into place, with atlas coordinates. A fence has its post, then its rails to -x, -z, +x and +z.
    std::vector<MeshData> models;

    static VoxelStyle Of(const VoxelDefinition& definition);
};

struct VoxelStyles {
    std::vector<VoxelStyle> byIndex;
    int waterIndex = 0;  // of what is drawn round a plant or a slab that stands in water
};
