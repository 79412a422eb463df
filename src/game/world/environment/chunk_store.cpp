/*
 * Hands out chunks by coordinates and keeps them in columns, drawing each from a free list. A
 * request for a missing chunk loads its whole column first: terrain is painted, the column's file
 * is read over it, and details, items and water follow. Chunk objects are never destroyed here; a
 * column that is dropped gives its chunks back to the free list. So a pointer to a chunk may later
 * stand for other coordinates.
 */
#include "game/world/environment/chunk_store.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/world/environment/voxel_systems.h"
#include "game/world/meshing/chunk_renderer.h"
#include "game/world/meshing/voxel_materials.h"

namespace {

constexpr std::string_view kChunkTemplate = "Vantrel/Prefabs/ChunkGEO";
// In columns. Whoever asks for a chunk may still be working on those round it.
constexpr float kNearestToRecycle = 8;

void BuildChunk(Object& root) {
    auto& chunk = root.Add<VoxelChunk>();
    chunk.mr = root.Add<ChunkRenderer>();
    chunk.mc = root.Add<MeshCollider>();
    for (int slot = 0; slot < VoxelMaterials::kSlotCount; ++slot) {
        chunk.mr->materials.push_back(VoxelMaterials::ForSlot(static_cast<VoxelMaterials::Slot>(slot)));
    }
}

const TemplateRegistration kChunk(std::string(kChunkTemplate), BuildChunk);

bool CanBeReused(const ChunkColumn& column) {
    return std::ranges::none_of(column.rows, [](const auto& row) { return row.second->cannotBeReused; });
}

}  // namespace

VoxelChunk* ChunkStore::Find(Vector3i coordinates) {
    if (lastFetched_ && lastFetched_->coordinates == coordinates) return lastFetched_;
    const ChunkColumn* column = FindColumn({coordinates.x, coordinates.z});
    if (!column) return nullptr;
    const auto row = column->rows.find(coordinates.y);
    return row == column->rows.end() ? nullptr : lastFetched_ = row->second;
}

VoxelChunk* ChunkStore::FindOrCreate(Vector3i coordinates) {
    if (VoxelChunk* found = Find(coordinates); found || !root_) return found;
    LoadColumn({coordinates.x, coordinates.z});
    // Asked again, since the load may have brought this row; if not, the row is air and gets an
    // empty chunk.
    if (VoxelChunk* loaded = Find(coordinates)) return loaded;

    VoxelChunk& empty = TakeFromPool(coordinates);
    empty.isAboveSurface = env_.Systems().terrain.CheckIfChunkAboveTerrain(empty);
    empty.renderState = ChunkRenderState::RenderingComplete;
    Insert(empty);
    return &empty;
}

ChunkColumn* ChunkStore::FindColumn(Vector2i column) {
    const auto found = columns_.find(column);
    return found == columns_.end() ? nullptr : &found->second;
}

bool ChunkStore::IsShown(Vector2i column) {
    const ChunkColumn* found = FindColumn(column);
    return found && found->isShown;
}

ChunkColumn& ChunkStore::LoadColumn(Vector2i column) {
    // The entry exists before its rows do: inserting a chunk looks it up, and a request for a
    // chunk of this column during the steps below finds it and does not load it again.
    const auto [entry, isNew] = columns_.try_emplace(column);
    ChunkColumn& loaded = entry->second;
    if (!isNew) return loaded;

    // Stored rows are painted too, for the crowns that their trees spread into other chunks.
    VoxelSystems& systems = env_.Systems();
    const Terrain::Rows rows = systems.terrain.RowsOf(column);
    GenerateRows(column, rows.lowest, rows.highest);
    systems.files.loadBlockChunk(column);
    systems.terrain.planter.AtColumnLoaded(column);
    // Goes over a copy, so that rows added to the column meanwhile are not visited.
    for (const auto& [row, chunk] : std::map(loaded.rows)) {
        if (!chunk->modified) systems.terrain.AddDetails(*chunk);
    }
    systems.items.AtColumnLoaded(column);
    systems.water.AtColumnLoaded(loaded);
    return loaded;
}

void ChunkStore::GenerateRows(Vector2i column, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
        VoxelChunk& chunk = TakeFromPool({column.x, row, column.y});
        if (env_.Systems().terrain.PaintChunk(chunk)) {
            Insert(chunk);
        } else {
            // Nothing was painted in this row: its chunk goes back and is the next one taken.
            free_.push_back(&chunk);
        }
    }
}

VoxelChunk& ChunkStore::TakeFromPool(Vector3i coordinates) {
    // Recycling may find no column to give up, so the list is checked again and may grow.
    if (free_.empty() && poolSize_ >= env_.maxChunks) RecycleColumnFarFrom({coordinates.x, coordinates.z});
    if (free_.empty()) free_.push_back(&MakePoolEntry());
    VoxelChunk& chunk = *free_.back();
    free_.pop_back();
    chunk.coordinates = coordinates;
    // The middle of the chunk: along an axis, coordinate 0 gives half a chunk and 1 gives one and
    // a half.
    chunk.position = coordinates * CHUNK_SIZE + Vector3i::One * CHUNK_HALF_SIZE;
    chunk.object.SetPosition(chunk.position);
    return chunk;
}

VoxelChunk& ChunkStore::MakePoolEntry() {
    Object& object = Instantiate(kChunkTemplate, {.parent = root_, .name = "Chunk"});
    object.SetLayer(env_.layerVoxels);
    VoxelChunk& chunk = *object.Get<VoxelChunk>();
    chunk.poolIndex = poolSize_++;
    chunk.mr->castsShadows = chunk.mr->receivesShadows = env_.enableShadows;
    chunk.PrepareForReuse(env_.noLightValue());
    return chunk;
}

void ChunkStore::Insert(VoxelChunk& chunk) {
    // Counts reused chunks too; the streamer limits its work per frame by it.
    ++createdCount_;
    columns_.at(chunk.Column()).rows[chunk.coordinates.y] = &chunk;
    ComputeNeighbours(chunk);
    chunk.isPopulated = chunk.needsLightmapRebuild = true;
    env_.ChunkRequestRefresh(chunk, false, !chunk.isRendered());
}

void ChunkStore::ComputeNeighbours(VoxelChunk& chunk) {
    for (FaceDirection side : kFaces) chunk.Link(side, Find(chunk.coordinates + NormalOf(side)));
}

// When every column is in use, the pool grows beyond its size.
void ChunkStore::RecycleColumnFarFrom(Vector2i needed) {
    const ChunkStreamer& streamer = env_.Systems().streamer;
    std::optional<std::pair<int, Vector2i>> farthest;
    for (const auto& [at, column] : columns_) {
        const std::pair candidate(streamer.StepsFromAnchor(at), at);
        // An empty `farthest` is below every candidate. Equal steps fall back to comparing
        // coordinates, so the choice does not hang on the map's order. Without an anchor each
        // column is zero steps away and in reach, so none is recycled.
        if (candidate < farthest || streamer.IsInReach(at)) continue;
        if (Vector2i::Distance(at, needed) > kNearestToRecycle && CanBeReused(column)) farthest = candidate;
    }
    if (!farthest) return;

    const Vector2i at = farthest->second;
    // Saved while the column is still whole, before its chunks are cleared.
    env_.Systems().water.SaveIfChanged(at);
    for (const auto& [row, chunk] : columns_.at(at).rows) {
        chunk->PrepareForReuse(env_.noLightValue());
        free_.push_back(chunk);
    }
    columns_.erase(at);
    env_.Systems().terrain.planter.AtColumnDropped(at);
    // Otherwise Find could still answer with a dropped chunk under its old coordinates.
    lastFetched_ = nullptr;
}
