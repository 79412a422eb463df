/*
 * Lays the landscape into a chunk one column at a time. PaintChunk finds the ground and sea level
 * of a column, then lays ground, water and growth in that order, each over what came before. Runs
 * of layers are given in world coordinates and cut to the chunk by Fill, so the painting steps
 * needn't know which part of a column the chunk covers.
 */
#include "game/world/terrain/column_painter.h"

#include "game/world/terrain/terrain.h"
#include "game/world/terrain/world_rand.h"
#include "game/world/voxel/voxel_chunk.h"

namespace {

// Those of the layers low..high at a place that lie in the chunk.
void Fill(VoxelChunk& chunk, Vector3i place, int low, int high, const VoxelDefinition* definition) {
    // With a CHUNK_SIZE of 16, a chunk at height 1 spans layers 16 to 31, so a run of 10 to 20
    // becomes 16 to 20. A run wholly outside ends with low above high.
    const int base = chunk.coordinates.y * CHUNK_SIZE;
    low = std::max(low, base);
    high = std::min(high, base + CHUNK_SIZE_MINUS_ONE);
    if (low > high || !definition) return;
    // The lowest cell is the pattern for the whole run: whatever Set leaves alone in it is copied
    // upwards too.
    Voxel filling = chunk.voxels[IndexOfCell({place.x, low, place.z})];
    filling.Set(*definition);
    for (place.y = low; place.y <= high; ++place.y) chunk.voxels[IndexOfCell(place)] = filling;
}

bool Holds(const VoxelChunk& chunk, Vector3i cell) { return ChunkOfCell(cell) == chunk.coordinates; }

void Grow(VoxelChunk& chunk, Vector3i top, const BiomeDefinition& biome, Planter& planter) {
    // One draw decides both, so a plant is tried only where the same chance yields no tree.
    const float chance = WorldRand::GetValue(top);
    const Vector3i above = top + Vector3i::Up;
    if (const TreeModel* tree = biome.GetTree(chance)) return planter.RequestTreeCreation(chunk, above, *tree);
    const BlockName* plant = biome.GetVegetation(chance);
    if (!plant || !plant->Find()) return;
    // When top is the chunk's highest layer, the plant belongs to the chunk above and has to wait
    // in the planter.
    if (!Holds(chunk, above)) return planter.RequestVegetationCreation(chunk, above, *plant);
    if (planter.GrowsVegetation()) chunk.SetVoxel(IndexOfCell(above), *plant->Find());
}

}  // namespace

bool ColumnPainter::PaintChunk(VoxelChunk& chunk, Terrain& terrain) {
    const Vector3i corner = chunk.CellAt(0);
    const int highestLayer = corner.y + CHUNK_SIZE_MINUS_ONE;
    if (highestLayer < minHeight) return false;

    bool hasContent = false;
    for (int index = 0; index < ONE_Y_ROW; ++index) {
        Vector3i top = chunk.CellAt(index);
        top.y = terrain.GetHeightMapInfoFast(top.x, top.z).groundLevel;
        const int surface = waterLevel < 1 ? top.y : std::max(top.y, waterLevel);
        chunk.isAboveSurface |= surface < highestLayer;
        if (surface < corner.y) continue;

        hasContent = true;
        const BiomeDefinition& biome = BiomeAt(terrain, top.x, top.z);
        PaintGround(chunk, top, biome);
        if (top.y < surface) PaintSea(chunk, top, biome);
        // Only the chunk that holds the top layer grows something, or several chunks of one column
        // would ask for the same tree.
        if (top.y > waterLevel && Holds(chunk, top)) Grow(chunk, top, biome, terrain.planter);
    }
    return hasContent;
}

const BiomeDefinition& ColumnPainter::BiomeAt(Terrain& terrain, int x, int z) const {
    return *terrain.GetHeightMapInfoFast(x, z).biome;
}

void ColumnPainter::PaintGround(VoxelChunk& chunk, Vector3i top, const BiomeDefinition& biome) const {
    const int bottom = FloorToInt(minHeight);
    const bool isShore = top.y == waterLevel && shoreVoxel.Find();
    Fill(chunk, top, bottom, top.y - 1, biome.voxelDirt.Find());
    Fill(chunk, top, top.y, top.y, (isShore ? shoreVoxel : biome.voxelTop).Find());
    // Bedrock goes last because soil, or a top block at the same layer, may already fill the
    // bottom.
    Fill(chunk, top, bottom, bottom, bedrockVoxel.Find());
}

void ColumnPainter::PaintSea(VoxelChunk& chunk, Vector3i top, const BiomeDefinition& biome) const {
    Fill(chunk, top, top.y + 1, waterLevel, waterVoxel.Get());
    // A plant keeps the level of the water that it stands in.
    if (const BlockName* plant = biome.GetUnderwaterVegetation(WorldRand::GetValue(top))) {
        Fill(chunk, top, top.y + 1, top.y + 1, plant->Find());
    }
}
