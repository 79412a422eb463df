// Lets water and lava fall, run towards the nearest drop, dry up, and turn to stone where they meet. A liquid's cell
// has a level from 1 to 15, which is a source. The columns that it changes are saved when all has come to rest.
#pragma once

#include <set>

#include "game/world/liquid/water_flood_list.h"
#include "game/world/voxel/voxel.h"

class VantrelEnvironment;
struct ChunkColumn;

class WaterFlow {
public:
    explicit WaterFlow(VantrelEnvironment& env) : env_(env) {}

    void AddWaterFloodInt(Vector3i position, const VoxelDefinition* liquid);
    // Wakes the liquid on the six sides of a cell.
    void MakeSurroundingWaterExpand(Vector3i position);
    // A cell has become a liquid: it may have met the other one.
    void SetChunkForUpdate(Vector3i position, Voxel oldBl, Voxel newBl);

    // A frame's work.
    void UpdateWaterFlood();
    bool IsAtRest() const { return waterFloodSources_.IsEmpty(); }

    void SaveIfChanged(Vector2i column);
    void SaveChangedColumns();
    // A liquid that was still running when the game ended, and so was stored beside an open cell, runs on once its
    // column is back. What has come to rest stays as it is.
    void AtColumnLoaded(const ChunkColumn& column);

private:
    Voxel At(Vector3i position) const;
    bool IsBeside(Vector3i position, RenderType type) const;
    // Empty, as far as is known without making chunks.
    bool IsOpen(Vector3i position) const;

    void FlowProcessingInternal(Vector3i position);
    bool IsSourceDriedUp(Vector3i position, int level) const;
    void SpreadHorizontally(Vector3i position, VoxelDefinition& liquid, int level);
    void AddNewLiquid(Vector3i position, VoxelDefinition& liquid, int depth);
    void Solidify(Vector3i position);

    VantrelEnvironment& env_;
    WaterFloodList waterFloodSources_;
    std::set<Vector2i> changedColumns_;
};
