/*
 * Maps block types to mesh slots and slots to shared materials. SlotOf picks a slot from the
 * render type and alpha, kRecipes holds each slot's shader, pass and sides, and ForSlot makes the
 * materials from it on first use. The table is read by slot number, so its rows must keep the
 * order of the Slot enum.
 */
#include "game/world/meshing/voxel_materials.h"

#include <array>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "game/world/meshing/voxel_style.h"

namespace {

constexpr std::string_view kCubes = "voxel_cubes";
constexpr std::string_view kModels = "voxel_models";

struct Recipe {
    std::string_view shader;
    Pass pass = Pass::Opaque;
    Sides sides = Sides::Front;
};

// By slot.
constexpr Recipe kRecipes[VoxelMaterials::kSlotCount] = {
    {kCubes},
    {kModels, Pass::Cutout, Sides::Both},
    {kCubes, Pass::Cutout},
    {"voxel_water", Pass::Transparent, Sides::Both},
    {kCubes, Pass::Transparent},
    {kCubes},
    {"voxel_flowing"},
    {kModels, Pass::Cutout},
    {kModels},
    {"voxel_lava", Pass::Opaque, Sides::Both},
    {kModels, Pass::Transparent},
};

std::array<Ref<Material>, VoxelMaterials::kSlotCount> MakeMaterials() {
    const Ref<Texture> packaged = Resources::Load<Texture>("blocks/atlas");
    const Ref<Texture> atlas = Texture::Create(packaged->Pixels(), {.pixelated = true, .mipmaps = true});
    // The same picture serves in two forms: whole, for atlas coordinates, and as one layer per
    // tile, which can repeat without running into its neighbours. An atlas 1024 pixels wide gives
    // tiles of 1024 / 32 = 32.
    const Ref<Texture> tiles = packaged->CutIntoLayers(packaged->Width() / kAtlasTilesPerRow,
                                                       {.pixelated = true, .repeat = true, .mipmaps = true});
    std::array<Ref<Material>, VoxelMaterials::kSlotCount> materials;
    for (int slot = 0; const auto& [shader, pass, sides] : kRecipes) {
        materials[slot] = Material::Create({.shader = shader, .pass = pass, .texture = atlas, .sides = sides});
        materials[slot++]->SetTexture("_Tiles", tiles);
    }
    return materials;
}

}  // namespace

bool VoxelMaterials::HidesBackFaces(Slot slot) {
    const Recipe& recipe = kRecipes[slot];
    // kFence is cut out with fronts only and passes; kLava is opaque but two-sided and does not.
    return recipe.sides == Sides::Front && recipe.pass <= Pass::Cutout;
}

VoxelMaterials::Slot VoxelMaterials::SlotOf(RenderType type, float alpha) {
    // Alpha below 1 moves a type to a transparent slot: Fence at 0.5 goes to kTransparentMesh,
    // Cutout to kTransparent. Water and Lava keep theirs.
    const bool isFaint = alpha < 1;
    switch (type) {
        using enum RenderType;
        case Water: return kWater;
        case Lava: return kLava;
        case CutoutCross: return isFaint ? kTransparentMesh : kCutoutCross;
        case CustomMesh: return isFaint ? kTransparentMesh : kCustomMesh;
        case Fence: return isFaint ? kTransparentMesh : kFence;
        case Transp6tex:
        case FenceGlass: return kTransparent;
        case Cutout:
        case CrossPane: return isFaint ? kTransparent : kCutout;
        case Cloud: return isFaint ? kTransparent : kCloud;
        case OpaqueAnimated: return isFaint ? kTransparent : kAnimated;
        default: return isFaint ? kTransparent : kOpaque;
    }
}

Ref<Material> VoxelMaterials::ForSlot(Slot slot) {
    static std::array<Ref<Material>, kSlotCount> materials;
    // One empty slot makes the whole set, so later calls for other slots find theirs ready.
    if (!materials[slot]) materials = MakeMaterials();
    return materials[slot];
}
