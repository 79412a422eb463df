// A kind of voxel. Its name is its identity in save files. Make one with MakeAsset<VoxelDefinition>().
#pragma once

#include <array>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/template.h"
#include "game/world/voxel/grid.h"
#include "game/world/voxel/render_type.h"

enum class BlockState {
    None = 0,
    Normal = 1,
    Trigger = 4,
    Plant = Normal | Trigger,
    IgnoreRay = 8,
    IsBuilding = 16,
    Building = Normal | Trigger | IsBuilding,
    Finished = 32,
    FinishedBuilding = Normal | IsBuilding | Finished,
};

constexpr bool HasFlags(BlockState state, BlockState flags) {
    return (static_cast<int>(state) & static_cast<int>(flags)) == static_cast<int>(flags);
}

struct TextureRotationIndices {
    int forward = 0;
    int right = 0;
    int back = 0;
    int left = 0;
};

class VoxelDefinition : public Asset {
public:
    RenderType renderType = RenderType::Opaque;
    uint8_t opaque = 0;  // for the render types that have no opacity of their own
    float alpha = 1;
    uint8_t lightIntensity = 0;
    uint8_t rotation = 0;                              // quarter turns
    uint8_t offset = 0;                                // half cells upwards
    uint8_t scalerX = 10, scalerY = 10, scalerZ = 10;  // tenths of a cell
    Template sceneTemplate;                            // stands in the cell of a Custom voxel
    Ref<VoxelDefinition> replacedBy;

    bool spreads = false;
    float spreadDelay = 0;
    float spreadDelayRandom = 0;
    uint8_t height = 0;  // the level of freshly placed liquid

    bool triggerCollapse = false;
    bool ignoresRayCast = false;  // in spite of its name: set for what is solid and stops rays
    bool generateColliders = false;

    // Tiles of the block atlas.
    int textureIndexSide = 0, textureIndexTop = 0, textureIndexBottom = 0;
    int textureIndexLeft = 0, textureIndexForward = 0, textureIndexRight = 0;
    std::string tile;  // of a packaged definition: the sprite on all its faces

    int16_t DefId = 0;
    BlockState state = BlockState::None;

    // Set by the environment.
    uint16_t index = 0;
    int materialBufferIndex = 0;
    std::array<TextureRotationIndices, 4> textureSideIndices;

    // For Resources::Load: PATH.json.
    static Ref<VoxelDefinition> ReadPackaged(const std::string& path);

    uint8_t hasContent() const { return RenderTypeExtensions::hasContent(renderType); }
    int GetTextureRotation() const { return rotation; }
    // The tile on a face once the voxel is turned by its rotation.
    int TileOf(FaceDirection face) const;
    void FillTextureSideIndices();
    void Reset() { index = materialBufferIndex = 0; }
    // Copies all but opacity, rotation, offset, spreading and what the environment sets.
    void SetData(const VoxelDefinition& source);
};
