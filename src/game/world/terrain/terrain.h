// The landscape of the running world: its heights and biomes, and the painting of chunks.
#pragma once

#include "game/world/terrain/height_map_cache.h"
#include "game/world/terrain/planter.h"

class Terrain {
public:
    struct Rows {
        int lowest = 0;
        int highest = 0;
    };

    Planter planter;

    explicit Terrain(VantrelEnvironment& env) : planter(env), env_(env) {}

    // Seeds the world's randomness and starts its generators.
    void Init();

    HeightMapInfo GetHeightMapInfoFast(int x, int z);
    // The rows of chunks in which a column has ground or water.
    Rows RowsOf(Vector2i column);
    bool CheckIfChunkAboveTerrain(const VoxelChunk& chunk);
    // False when it stays empty.
    bool PaintChunk(VoxelChunk& chunk);

    void AddDetails(VoxelChunk& chunk);
    void RequestDetailWork() { hasDetailWork_ = true; }
    void DoDetailWork(const WorkBudget& budget);

private:
    Rows SurfaceLayersOf(Vector2i column);

    VantrelEnvironment& env_;
    HeightMapCache heights_;
    bool hasDetailWork_ = false;
    bool isAddingDetails_ = false;
};
