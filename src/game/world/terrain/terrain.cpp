/*
 * Ties the world's generator to the height cache, the planter and the detail generators. Init must
 * run before the rest, since it seeds the randomness and sizes the cache. Heights and biomes are
 * worked out on first use and then read from the cache, both for painting and for the questions
 * about rows and surfaces.
 */
#include "game/world/terrain/terrain.h"

#include <climits>

#include "base/fault.h"
#include "base/geometry.h"
#include "base/log.h"
#include "game/world/environment/chunk_changes.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/terrain/noise_tools.h"
#include "game/world/terrain/world_definition.h"
#include "game/world/terrain/world_rand.h"

namespace {

constexpr float kLargestSeedOffset = 1024;
// Beyond the width of the view, in blocks.
constexpr int kHeightCacheMargin = 320;

}  // namespace

void Terrain::Init() {
    WorldDefinition& world = *env_.world;
    WorldRand::Randomize(world.seed);
    NoiseTools::seedOffset = WorldRand::GetVector3({}, kLargestSeedOffset, 0);
    const int width = env_.visibleChunksDistance * 2 * CHUNK_SIZE + kHeightCacheMargin;
    // With 10 visible chunks of 16 blocks, the width is 640, which gives 640 / 128 + 1 = 6 sectors
    // across and 36 in all.
    const int sectorsAcross = width / HeightMapCache::kSectorSize + 1;
    heights_ = HeightMapCache(sectorsAcross * sectorsAcross);

    world.terrainGenerator->Init();
    if (std::erase(world.detailGenerators, nullptr)) Log::Warning("Vantrel: one world detail generator is missing!");
    for (const auto& generator : world.detailGenerators) generator->Init();
}

// Returns a copy, which stays valid when the cache moves on. While info is being filled, the
// generator must not ask for another height, as that could reuse the slot it refers to.
HeightMapInfo Terrain::GetHeightMapInfoFast(int x, int z) {
    HeightMapInfo& info = heights_.At(x, z);
    if (info.biome) return info;
    VantrelTerrainGenerator& generator = *env_.world->terrainGenerator;
    const auto climate = generator.GetHeightAndMoisture(x, z);
    const float altitude = Clamp01(climate.altitude);
    // An altitude of 0.305 with a maxHeight of 100 gives layer 30.
    return info = {TruncateToInt(altitude * generator.maxHeight),
                   &env_.world->GetBiome(altitude, Clamp01(climate.moisture))};
}

Terrain::Rows Terrain::SurfaceLayersOf(Vector2i column) {
    const int sea = env_.world->terrainGenerator->waterLevel;
    Rows layers{INT_MAX, INT_MIN};
    for (int index = 0; index < ONE_Y_ROW; ++index) {
        const Vector3i cell = Vector3i(column.x, 0, column.y) * CHUNK_SIZE + LocalCellOf(index);
        const int surface = std::max(GetHeightMapInfoFast(cell.x, cell.z).groundLevel, sea);
        layers = {std::min(layers.lowest, surface), std::max(layers.highest, surface)};
    }
    return layers;
}

Terrain::Rows Terrain::RowsOf(Vector2i column) {
    // Rounded down, because minHeight may be negative: -8 / 16 is -0.5 and belongs to row -1.
    return {FloorToInt(env_.world->terrainGenerator->minHeight / CHUNK_SIZE),
            SurfaceLayersOf(column).highest / CHUNK_SIZE};
}

bool Terrain::CheckIfChunkAboveTerrain(const VoxelChunk& chunk) {
    // True also for a chunk that the surface merely crosses.
    return chunk.CellAt(CHUNK_VOXEL_COUNT - 1).y >= SurfaceLayersOf(chunk.Column()).lowest;
}

bool Terrain::PaintChunk(VoxelChunk& chunk) {
    const WorldDefinition& world = *env_.world;
    if (!world.infinite && !Bounds{-world.extents, world.extents}.Contains(chunk.position)) return false;
    return world.terrainGenerator->PaintChunk(chunk, *this);
}

void Terrain::AddDetails(VoxelChunk& chunk) {
    // A generator whose edits lead back here finds the flag set, and the inner call does nothing.
    if (!env_.enableDetailGenerators || isAddingDetails_) return;
    const UncapturedChunkChanges uncaptured;
    isAddingDetails_ = true;
    for (const auto& generator : env_.world->detailGenerators) {
        if (generator->enabled) Guard("a detail generator", [&] { generator->AddDetail(chunk); });
    }
    isAddingDetails_ = false;
}

void Terrain::DoDetailWork(const WorkBudget& budget) {
    // Cleared first, then set again by a generator with work left. With details disabled, the
    // request stays pending.
    if (!env_.enableDetailGenerators || !std::exchange(hasDetailWork_, false)) return;
    const UncapturedChunkChanges uncaptured;
    for (const auto& generator : env_.world->detailGenerators) {
        if (generator->enabled) hasDetailWork_ |= generator->DoWork(budget);
    }
}
