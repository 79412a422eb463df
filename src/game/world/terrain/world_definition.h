// Everything from which a world's landscape follows. docs/world.md describes the packaged form.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/asset.h"
#include "game/world/terrain/biome.h"
#include "game/world/terrain/terrain_generator.h"

class WorldDefinition : public Asset {
public:
    int seed = 0;
    std::vector<BiomeDefinition> biomes;
    BiomeDefinition defaultBiome;
    bool infinite = true;
    Vec3 extents{1024};  // of a finite world, either way from the origin
    std::unique_ptr<VantrelTerrainGenerator> terrainGenerator;
    std::vector<std::unique_ptr<VantrelDetailGenerator>> detailGenerators;
    std::vector<Ref<VoxelDefinition>> moreVoxels;  // those that are not in the block table
    float lightTorchAttenuation = 1;

    // Starts with a default generator that has no steps.
    WorldDefinition();

    // For Resources::Load: PATH.json.
    static Ref<WorldDefinition> ReadPackaged(const std::string& path);

    // The first with a zone that holds the values.
    const BiomeDefinition& GetBiome(float altitude, float moisture) const;
};
