// How a kind of voxel is drawn. The values are those of the block table.
#pragma once

#include <cstdint>

// The numbers run on from 0 in this order, so inserting or moving an entry would shift those after
// it away from the block table's values.
enum class RenderType : uint8_t {
    Opaque,
    Cutout,
    Water,
    CutoutCross,
    Cloud,
    Custom,  // a scene object
    Opaque6tex,
    Transp6tex,
    Invisible,
    OpaqueNoAO,
    OpaqueAnimated,
    Fence,
    CustomMesh,
    BlockStep,
    Lava,
    FenceGlass,
    CrossPane,
    FenceBlock,
};

namespace RenderTypeExtensions {

constexpr bool hasContent(RenderType type) { return type != RenderType::Invisible; }
constexpr int numberOfTextures(RenderType type) {
    using enum RenderType;
    if (type == Invisible) return 0;
    // Types outside this list get 3, so a new type that needs a picture for each face must be
    // added here.
    return type == Opaque6tex || type == Transp6tex || type == OpaqueNoAO || type == FenceGlass ? 6 : 3;
}
constexpr bool supportsTextureRotation(RenderType type) {
    using enum RenderType;
    // Separate from the texture count: Custom can be rotated with 3 textures, while FenceGlass has
    // 6 and cannot.
    return type == Opaque || type == Custom || type == Opaque6tex || type == Transp6tex || type == OpaqueNoAO;
}
constexpr bool supportsTextureAnimation(RenderType type) { return type == RenderType::OpaqueAnimated; }
constexpr bool isLiquid(RenderType type) { return type == RenderType::Water || type == RenderType::Lava; }

}  // namespace RenderTypeExtensions
