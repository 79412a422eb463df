// The chunks in memory, and the pool from which they come.
//
// Chunks come and go by whole columns. A column arrives with every row that its file stores and every other that has
// terrain, so a save, which writes what is in memory, can never drop a stored row. Its other rows are air, and get a
// chunk only when one is asked for.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "game/world/voxel/voxel_chunk.h"

class VantrelEnvironment;

struct ChunkColumn {
    std::map<int, VoxelChunk*> rows;
    bool isShown = false;  // its neighbours are there, and its chunks get meshes
};

class ChunkStore {
public:
    explicit ChunkStore(VantrelEnvironment& env) : env_(env) {}

    // Until then there are no chunks.
    void Init(Ref<Object> chunksRoot) { root_ = std::move(chunksRoot); }

    VoxelChunk* Find(Vector3i coordinates);
    VoxelChunk* FindOrCreate(Vector3i coordinates);

    ChunkColumn* FindColumn(Vector2i column);
    // From its file and the terrain generator, unless it is in memory.
    ChunkColumn& LoadColumn(Vector2i column);
    bool IsLoaded(Vector2i column) const { return columns_.contains(column); }
    bool IsShown(Vector2i column);
    const std::unordered_map<Vector2i, ChunkColumn>& Columns() const { return columns_; }

    int PoolSize() const { return poolSize_; }
    // How many chunks have been put into columns so far.
    int64_t CreatedCount() const { return createdCount_; }

private:
    void GenerateRows(Vector2i column, int firstRow, int lastRow);
    VoxelChunk& TakeFromPool(Vector3i coordinates);
    VoxelChunk& MakePoolEntry();
    void Insert(VoxelChunk& chunk);
    // Links the chunk with the six round it that are in memory, both ways, and creates none.
    void ComputeNeighbours(VoxelChunk& chunk);
    void RecycleColumnFarFrom(Vector2i needed);

    VantrelEnvironment& env_;
    Ref<Object> root_;  // owns the chunks, and outlives the environment's work
    std::unordered_map<Vector2i, ChunkColumn> columns_;
    std::vector<VoxelChunk*> free_;
    VoxelChunk* lastFetched_ = nullptr;
    int poolSize_ = 0;
    int64_t createdCount_ = 0;
};
