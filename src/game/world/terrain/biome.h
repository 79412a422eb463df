// What the ground is made of in one kind of country, and what grows there.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/voxel/voxel_definition.h"

// A kind of block, as the player places it, by its name in the block table.
class BlockName {
public:
    BlockName(std::string name = {}) : name_(std::move(name)) {}

    // Null when the running world has no such block.
    const VoxelDefinition* Find() const;

private:
    std::string name_;
    mutable Ref<VoxelDefinition> found_;
};

// Blocks round a root, which is the cell above the ground.
struct TreeModel {
    struct Bit {
        Vector3i offset;
        int block = 0;
    };

    std::vector<BlockName> blocks;
    std::vector<Bit> bits;
    bool fitToTerrain = true;  // its lowest layer grows down until it meets the ground

    // Lines of "C = Block" name the characters. The other lines show the layers from above and side by side, the lowest
    // at the left, with the root in the middle. Any other character is air.
    static TreeModel Parse(std::string_view text);
};

struct BiomeZone {
    float altitudeMin = 0, altitudeMax = 1;
    float moistureMin = 0, moistureMax = 1;

    bool Contains(float altitude, float moisture) const {
        return altitude >= altitudeMin && altitude <= altitudeMax && moisture >= moistureMin && moisture <= moistureMax;
    }
};

struct BiomeOre {
    BlockName ore;
    float probabilityMin = 0, probabilityMax = 1;  // the chunks whose random value lies between these have a vein
    int depthMin = 0, depthMax = 0;
    int veinMinSize = 1, veinMaxSize = 1;
    int veinsCountMin = 1, veinsCountMax = 1;
};

// Things of which a column gets one by chance.
template <class Kind>
struct Scatter {
    struct Entry {
        Kind kind;
        float probability = 0;
    };

    float density = 0;  // the share of the columns that get one
    std::vector<Entry> entries;

    // What a column with this random value gets; null for nothing.
    const Kind* Draw(float value) const {
        if (value >= density || entries.empty()) return nullptr;
        float sum = 0;
        for (const Entry& entry : entries) {
            if ((sum += entry.probability) > value / density) return &entry.kind;
        }
        return &entries.front().kind;
    }
};

struct BiomeDefinition {
    std::string name;
    std::vector<BiomeZone> zones;
    BlockName voxelTop;
    BlockName voxelDirt;
    std::vector<BiomeOre> ores;
    Scatter<TreeModel> trees;
    Scatter<BlockName> vegetation;
    Scatter<BlockName> underwaterVegetation;

    // What a column with this random value gets; null for nothing.
    const TreeModel* GetTree(float value) const { return trees.Draw(value); }
    const BlockName* GetVegetation(float value) const { return vegetation.Draw(value); }
    const BlockName* GetUnderwaterVegetation(float value) const { return underwaterVegetation.Draw(value); }
};
