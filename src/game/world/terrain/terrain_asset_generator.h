// Turns a hand-painted landscape into voxels. Its maps have a pixel for each block, start at the origin, and continue
// their edges outwards. Their red channel counts.
#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "game/world/terrain/column_painter.h"

class TerrainAssetGenerator : public ColumnPainter {
public:
    // Where its weight is the greatest, the ground is of this country's blocks and bears its plants and trees.
    struct Splat {
        Bitmap weights;
        BiomeDefinition country;
    };

    Bitmap heights;  // as shares of maxHeight
    std::vector<Splat> splatSettings;

    Climate GetHeightAndMoisture(float x, float z) override;

private:
    const BiomeDefinition& BiomeAt(Terrain& terrain, int x, int z) const override;
};
