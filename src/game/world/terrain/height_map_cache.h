// Remembers the ground's height and biome in square sectors. When it is full, the least used sector makes room.
#pragma once

#include <vector>

#include "game/world/voxel/vector3i.h"

struct BiomeDefinition;

struct HeightMapInfo {
    int groundLevel = 0;
    const BiomeDefinition* biome = nullptr;  // null until it has been worked out
};

class HeightMapCache {
public:
    static constexpr int kSectorShift = 7;
    static constexpr int kSectorSize = 1 << kSectorShift;

    explicit HeightMapCache(size_t capacity = 1) : capacity_(capacity) {}

    // Good until the next call.
    HeightMapInfo& At(int x, int z);

private:
    struct Sector {
        Vector2i key;
        int64_t hits = 0;
        std::vector<HeightMapInfo> columns;
    };

    size_t SlotFor(Vector2i key);

    size_t capacity_;
    std::vector<Sector> sectors_;
    size_t lastSlot_ = 0;
};
