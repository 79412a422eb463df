// Fills a chunk column by column from the height map: water, the top block with what grows on it, soil and bedrock.
#pragma once

#include "game/world/terrain/biome.h"
#include "game/world/terrain/terrain_generator.h"

// The base of the generators whose landscape is a height map.
class ColumnPainter : public VantrelTerrainGenerator {
public:
    BlockName shoreVoxel;  // tops the ground that is level with the sea
    BlockName bedrockVoxel;

    bool PaintChunk(VoxelChunk& chunk, Terrain& terrain) override;

protected:
    // What a column is made of; by default, what the height map says.
    virtual const BiomeDefinition& BiomeAt(Terrain& terrain, int x, int z) const;

private:
    void PaintGround(VoxelChunk& chunk, Vector3i top, const BiomeDefinition& biome) const;
    void PaintSea(VoxelChunk& chunk, Vector3i top, const BiomeDefinition& biome) const;
};
