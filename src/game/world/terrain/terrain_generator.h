// What paints the chunks that no save file provides.
#pragma once

#include "game/world/voxel/voxel_definition.h"

class Terrain;
class VoxelChunk;
class WorkBudget;

class VantrelTerrainGenerator {
public:
    // Both in 0..1. The altitude is a share of maxHeight.
    struct Climate {
        float altitude = 0;
        float moisture = 0;
    };

    float maxHeight = 100;
    float minHeight = -8;  // the lowest layer of blocks
    int waterLevel = 25;   // the highest layer of the sea; there is none below 1
    Ref<VoxelDefinition> waterVoxel;
    Ref<VoxelDefinition> lavaVoxel;

    virtual ~VantrelTerrainGenerator() = default;

    // When a world starts.
    virtual void Init() {}
    virtual Climate GetHeightAndMoisture(float x, float z) = 0;
    // Fills an empty chunk and asks `terrain` for its trees. False when it stays empty.
    virtual bool PaintChunk(VoxelChunk& chunk, Terrain& terrain) = 0;
};

// Adds to generated chunks after the terrain generator. Its edits are not saved.
class VantrelDetailGenerator {
public:
    bool enabled = true;

    virtual ~VantrelDetailGenerator() = default;

    virtual void Init() {}
    // After the anchor has moved. True while there is more to do.
    virtual bool DoWork(const WorkBudget&) { return false; }
    virtual void AddDetail(VoxelChunk&) {}
};
