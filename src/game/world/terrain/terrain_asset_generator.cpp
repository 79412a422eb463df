/*
 * Reads heights from one map and picks a column's biome by comparing the weight maps.
 */
#include "game/world/terrain/terrain_asset_generator.h"

#include <algorithm>

namespace {

float ValueAt(const Bitmap& map, int x, int z) {
    if (map.IsEmpty()) return 0;
    // With a width of 256, x = 300 reads column 255 and x = -5 column 0.
    return map.At(Clamp(x, 0, map.Width() - 1), Clamp(z, 0, map.Height() - 1)).ToColor().r;
}

}  // namespace

VantrelTerrainGenerator::Climate TerrainAssetGenerator::GetHeightAndMoisture(float x, float z) {
    return {.altitude = ValueAt(heights, FloorToInt(x), FloorToInt(z))};
}

const BiomeDefinition& TerrainAssetGenerator::BiomeAt(Terrain& terrain, int x, int z) const {
    if (splatSettings.empty()) return ColumnPainter::BiomeAt(terrain, x, z);
    const auto weight = [&](const Splat& splat) { return ValueAt(splat.weights, x, z); };
    // On a tie the first splat wins, also where all weights are 0.
    return std::ranges::max_element(splatSettings, {}, weight)->country;
}
