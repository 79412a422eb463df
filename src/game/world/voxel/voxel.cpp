/*
 * Fills a cell from a voxel definition, choosing its opacity and flags by render type, and answers
 * what needs the definition back. A cell stores only an index, so type() and what relies on it
 * need the environment's instance to exist.
 */
#include "game/world/voxel/voxel.h"

#include <algorithm>

#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr uint8_t kCutoutOpacity = 14;
constexpr uint8_t kSlabOpacity = 3;

}  // namespace

VoxelDefinition& Voxel::type() const { return *VantrelEnvironment::instance->voxelDefinitions.at(typeIndex); }

// Zero flags mean level 0 for any type, so such cells skip the lookup in the environment.
int Voxel::GetWaterLevel() const { return _flags == 0 ? 0 : WaterLevelAs(type().renderType); }

void Voxel::Set(const VoxelDefinition& definition) {
    // Taken before Fill overwrites the flags. A cell with water at level 7 that becomes a Cutout
    // keeps the 7, while the opaque cases reset it to 0.
    const uint8_t level = _flags & kFullLevel;
    switch (definition.renderType) {
        using enum RenderType;
        case Opaque:
        case Cloud:
        case Opaque6tex:
        case OpaqueNoAO:
        case OpaqueAnimated: return SetFastOpaque(definition);
        case Water:
        case Lava: return SetFastWater(definition);
        case Transp6tex: return Fill(definition, kClearOpacity, 0);
        case Cutout: return Fill(definition, kCutoutOpacity, level);
        case BlockStep: return Fill(definition, kSlabOpacity, level);
        default: return Fill(definition, definition.opaque, level);
    }
}

void Voxel::Set(const VoxelDefinition& definition, Color) {
    const bool isOrdinary = definition.renderType == RenderType::BlockStep || definition.renderType == RenderType::Lava;
    // BlockStep and Lava bypass the other Set, which would give them a fixed opacity and, for
    // lava, a level from the definition's height.
    isOrdinary ? Fill(definition, definition.opaque, _flags & kFullLevel) : Set(definition);
}

void Voxel::Clear(std::span<Voxel> voxels, uint8_t sunLight) { std::ranges::fill(voxels, Voxel{.light = sunLight}); }

bool Voxel::operator==(const Voxel& other) const {
    return typeIndex == other.typeIndex && hasContent == other.hasContent && opaque == other.opaque &&
           light == other.light && torchLight == other.torchLight;
}
