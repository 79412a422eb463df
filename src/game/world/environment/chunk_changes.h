// While one exists, edits do not mark their chunks for saving: they are part of generating the world.
#pragma once

#include <utility>

#include "game/world/voxel/voxel_chunk.h"

class UncapturedChunkChanges {
public:
    UncapturedChunkChanges() : wasOn_(std::exchange(VoxelChunk::markModifiedChunks, false)) {}
    UncapturedChunkChanges(const UncapturedChunkChanges&) = delete;
    UncapturedChunkChanges& operator=(const UncapturedChunkChanges&) = delete;
    ~UncapturedChunkChanges() { VoxelChunk::markModifiedChunks = wasOn_; }

private:
    bool wasOn_;
};
