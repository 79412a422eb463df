/*
 * Runs the noise steps for an altitude, bends the result round the sea level, and adds ore to
 * chunks that ColumnPainter has filled. Init has to come first, because the steps are run without
 * a check of their input indices. Ore depths are counted from the ground in the height map, not
 * from the water.
 */
#include "game/world/terrain/terrain_default_generator.h"

#include <algorithm>

#include "game/world/terrain/terrain.h"
#include "game/world/terrain/world_rand.h"
#include "game/world/voxel/voxel_chunk.h"

namespace {

// Enough to put an altitude into the layer below the sea's.
constexpr double kJustUnder = 0.0001;
constexpr Vector3i kVeinSteps[] = {Vector3i::Down, Vector3i::Right, Vector3i::Back, Vector3i::Left, Vector3i::Forward};

// Between(3, 5) with a draw of 0.5 gives 3 + 1 = 4.
int Between(int least, int most) { return least + static_cast<int>(WorldRand::GetValue() * (most - least + 1)); }

void SpawnOre(VoxelChunk& chunk, Terrain& terrain, const BiomeOre& ore) {
    Vector3i cell = chunk.CellAt(0) + Vector3i(WorldRand::GetVector3(chunk.position, CHUNK_SIZE, 0));
    // A step uses up one of the vein's blocks even where the cell isn't solid and stays as it is.
    // With ground at 30, a cell at 22 has depth 8.
    for (int left = Between(ore.veinMinSize, ore.veinMaxSize); left > 0; --left) {
        const int depth = terrain.GetHeightMapInfoFast(cell.x, cell.z).groundLevel - cell.y;
        if (depth < ore.depthMin || depth > ore.depthMax || ChunkOfCell(cell) != chunk.coordinates) return;
        Voxel& voxel = chunk.voxels[IndexOfCell(cell)];
        if (voxel.isSolid()) voxel.SetFastOpaque(*ore.ore.Find());
        const Vector3i next = cell + kVeinSteps[WorldRand::Range(0, std::size(kVeinSteps), cell)];
        // A step out of the chunk is replaced by one down; if that leaves the chunk too, the test
        // above ends the vein.
        cell = ChunkOfCell(next) == chunk.coordinates ? next : cell + Vector3i::Down;
    }
}

std::vector<const BiomeDefinition*> BiomesOf(const VoxelChunk& chunk, Terrain& terrain) {
    std::vector<const BiomeDefinition*> biomes;
    for (int index = 0; index < ONE_Y_ROW; ++index) {
        const Vector3i cell = chunk.CellAt(index);
        const BiomeDefinition* biome = terrain.GetHeightMapInfoFast(cell.x, cell.z).biome;
        if (std::ranges::find(biomes, biome) == biomes.end()) biomes.push_back(biome);
    }
    return biomes;
}

void AddOres(VoxelChunk& chunk, Terrain& terrain) {
    // One draw serves the whole chunk, so ores whose ranges don't overlap exclude each other: at
    // 0.1, a range of 0 to 0.2 passes but 0.3 to 0.5 doesn't.
    const float chance = WorldRand::GetValue(chunk.position);
    for (const BiomeDefinition* biome : BiomesOf(chunk, terrain)) {
        for (const BiomeOre& ore : biome->ores) {
            if (!ore.ore.Find() || chance < ore.probabilityMin || chance > ore.probabilityMax) continue;
            if (Between(ore.veinsCountMin, ore.veinsCountMax) > 0) SpawnOre(chunk, terrain, ore);
        }
    }
}

}  // namespace

void TerrainDefaultGenerator::Init() {
    for (StepData& step : steps) {
        for (int* input : {&step.inputIndex0, &step.inputIndex1}) {
            if (*input < 0 || *input >= std::ssize(steps)) *input = 0;
        }
    }
}

VantrelTerrainGenerator::Climate TerrainDefaultGenerator::GetHeightAndMoisture(float x, float z) {
    auto [altitude, allowsBeach] = RunTerrainSteps(steps, x, z, maxHeight);
    // The altitudes of the layers of the sea's surface and of the beach above it.
    const double seaLevelAlignedWithInt = waterLevel / double{maxHeight};
    const double beachLevelAlignedWithInt = (waterLevel + 1) / double{maxHeight};
    const bool isBeach = allowsBeach && beachLevelAlignedWithInt - altitude <= beachWidth;
    // Ground in the sea's own layer is either beach or sunk. At water level 25 of 100 with a
    // beachWidth of 0.005, 0.257 stays, as 0.26 is only 0.003 away, while 0.252 drops to 0.2499.
    if (altitude >= seaLevelAlignedWithInt && altitude < beachLevelAlignedWithInt && !isBeach) {
        altitude = seaLevelAlignedWithInt - kJustUnder;
    }
    if (altitude < seaLevelAlignedWithInt) {
        // Depth is stretched from the sea level: 0.2 with a multiplier of 2 becomes 0.1499, layer
        // 14. The constant keeps the ground under the sea's layer even with a multiplier of 0.
        altitude = seaLevelAlignedWithInt - kJustUnder - (seaLevelAlignedWithInt - altitude) * seaDepthMultiplier;
    }

    const double scale = moistureScale;
    return {float(altitude), float(NoiseTools::GetNoiseValueBilinear(moisture, scale * x, scale * z))};
}

bool TerrainDefaultGenerator::PaintChunk(VoxelChunk& chunk, Terrain& terrain) {
    if (!ColumnPainter::PaintChunk(chunk, terrain)) return false;
    // Ore replaces solid voxels, so the ground must be there first.
    if (addOre) AddOres(chunk, terrain);
    return true;
}
