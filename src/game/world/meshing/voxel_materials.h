// The materials that blocks are drawn with. All of them read a vertex's coordinates as (u, v, alpha, light): a point of
// the block atlas, and a packed light in which 15 is full daylight.
#pragma once

#include "base/ref.h"
#include "game/world/voxel/render_type.h"

class Material;

class VoxelMaterials {
public:
    // The parts of a chunk's mesh.
    enum Slot {
        kOpaque,
        kCutoutCross,
        kCutout,
        kWater,
        kTransparent,
        kCloud,
        kAnimated,
        kCustomMesh,
        kFence,
        kLava,
        kTransparentMesh,
        kSlotCount
    };

    static Slot SlotOf(RenderType type, float alpha);
    // Whether the slot's faces show their fronts alone and hide what lies behind them, so that their order is free.
    // For any thread.
    static bool HidesBackFaces(Slot slot);
    // Shared. Those for cubes and liquids take only the tile's origin from a vertex, and repeat the tile by position.
    static Ref<Material> ForSlot(Slot slot);

    // Shared, for any other mesh that is textured from the atlas: previews, debris, animated blocks, ladders. They need
    // no normals and no running world.
    static Ref<Material> ForModels() { return ForSlot(kCustomMesh); }            // cut out
    static Ref<Material> ForPlants() { return ForSlot(kCutoutCross); }           // cut out and two-sided
    static Ref<Material> ForTransparent() { return ForSlot(kTransparentMesh); }  // blended by the vertices' alpha
};
