// Moves columns between the running world and its folder, and takes the picture by which the world is listed.
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>

#include "game/world/saving/column_file.h"
#include "game/world/voxel/vector3i.h"

class VantrelEnvironment;

class WorldFiles {
public:
    // Rows 0 up to this one are saved.
    static constexpr int kSavedRows = 16;

    explicit WorldFiles(VantrelEnvironment& env) : env_(env) {}

    static std::string PathOf(Vector2i column);

    // The modified chunks of a column in memory.
    SaveColumnObject Collect(Vector2i column) const;
    // Nothing is written while the world is read-only, or when no chunk is modified.
    void saveBlockChunk(Vector2i column) const;
    // Lays the stored rows over a column that has just been generated. False without a file, and for an unreadable one,
    // which is logged and set aside.
    bool loadBlockChunk(Vector2i column) const;

    // At most once in 10 seconds.
    void TakeScreenShot();

private:
    void ApplyRuns(const SaveColumnObject& file, const ChunkObject& stored, VoxelChunk& chunk) const;
    void ApplyItems(const SaveColumnObject& file, const ChunkObject& stored, VoxelChunk& chunk) const;

    VantrelEnvironment& env_;
    std::optional<int64_t> lastShotSecond_;
    std::future<void> writingShot_;  // its destructor waits
};
