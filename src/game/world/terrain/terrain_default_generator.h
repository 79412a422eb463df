// An endless landscape from noise: a pipeline of steps gives the altitude, and one more texture the moisture.
#pragma once

#include <vector>

#include "game/world/terrain/column_painter.h"
#include "game/world/terrain/terrain_steps.h"

class TerrainDefaultGenerator : public ColumnPainter {
public:
    std::vector<StepData> steps;
    float seaDepthMultiplier = 1;
    float beachWidth = 1;  // in altitude: how much of the layer that is level with the sea stays dry
    bool addOre = false;
    NoiseField moisture;
    float moistureScale = 1;

    void Init() override;
    Climate GetHeightAndMoisture(float x, float z) override;
    bool PaintChunk(VoxelChunk& chunk, Terrain& terrain) override;
};
