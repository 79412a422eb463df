// One cell of the world, copied by value.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/color.h"
#include "game/world/voxel/voxel_definition.h"

struct alignas(8) Voxel {
    static constexpr int kFullLevel = 15;   // of a liquid: a source
    static constexpr int kTorchShift = 12;  // where a packed light holds the torch light
    static const Voxel Empty;

    uint16_t typeIndex = 0;  // into the environment's definitions
    uint8_t hasContent = 0;
    uint8_t opaque = 0;  // 0..15
    uint8_t light = 0;   // the sun's, which is never spread
    uint8_t torchLight = 0;
    uint8_t _flags = 0;  // a liquid's level, a door's state, or how many tiles further along a cube's picture lies

    // The definition "Null" for an empty cell.
    VoxelDefinition& type() const;
    bool isEmpty() const { return typeIndex == 0; }
    bool isSolid() const { return opaque >= FULL_OPAQUE; }

    int GetWaterLevel() const;
    // The same without the environment, for a cell whose render type is known.
    int WaterLevelAs(RenderType type) const {
        return hasContent && (type == RenderType::Opaque || type == RenderType::Custom) ? 0 : _flags & kFullLevel;
    }
    bool hasWater() const { return GetWaterLevel() != 0; }
    void SetWaterLevel(int level) { _flags = (_flags & ~kFullLevel) | level; }
    uint8_t GetFlags() const { return _flags; }
    void SetFlags(uint8_t flags) { _flags = flags; }

    void Set(const VoxelDefinition& definition);
    // As Set, but slabs and lava take the definition's opacity and keep the level. The colour is not stored.
    void Set(const VoxelDefinition& definition, Color tintColor);
    void SetFastOpaque(const VoxelDefinition& definition) { Fill(definition, FULL_OPAQUE, 0); }
    void SetFastWater(const VoxelDefinition& definition) { Fill(definition, kClearOpacity, definition.height); }
    void Clear(uint8_t sunLight) { *this = {.light = sunLight}; }
    static void Clear(std::span<Voxel> voxels, uint8_t sunLight);

    // Daylight in the low bits, torch light from kTorchShift on.
    int packedLight() const { return PackedLightAs(type().renderType); }
    int PackedLightAs(RenderType type) const {
        return (type == RenderType::Cutout ? 0 : FULL_LIGHT - opaque) | torchLight << kTorchShift;
    }
    int GetPackedLight(float variation) const { return int(light * variation) + (torchLight << kTorchShift); }
    static int GetTextureRotationDegrees(int r) { return r >= 1 && r <= 3 ? 90 * r : 0; }

    // The flags take no part.
    bool operator==(const Voxel& other) const;
    std::string ToString() const { return "Voxel type: " + type().name; }

private:
    static constexpr uint8_t kClearOpacity = 2;  // of water and glass

    void Fill(const VoxelDefinition& definition, uint8_t opacity, uint8_t flags) {
        typeIndex = definition.index;
        hasContent = definition.hasContent();
        opaque = opacity;
        _flags = flags;
    }
};

inline constexpr Voxel Voxel::Empty{};
