// Moves columns between the running world and its folder, and takes the picture by which the world is listed.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "game/world/saving/column_file.h"
#include "game/world/voxel/grid.h"

class VantrelEnvironment;

class WorldFiles {
public:
    // Rows 0 up to this one are saved.
    static constexpr int kSavedRows = 16;
    // A visited village brings in no more model blocks than this, each an object of its own: a full chunk's cells, and
    // some forty times the props of the packaged village. Those beyond it are left empty.
    static constexpr int kMostVisitedProps = CHUNK_VOXEL_COUNT;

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
    struct Props {
        int left;  // model blocks that may still come in
        bool isCut = false;
    };

    void ApplyRuns(const SaveColumnObject& file, const ChunkObject& stored, VoxelChunk& chunk, Props& props) const;
    // Of a column read anew, all that are left; of one read before, as many as then.
    int PropsAllowedIn(Vector2i column) const;
    void GrantProps(Vector2i column, int allowed, const Props& props) const;
    void ApplyItems(const SaveColumnObject& file, const ChunkObject& stored, VoxelChunk& chunk) const;

    VantrelEnvironment& env_;
    // While visiting: the props of each column read, so that a column read again brings back the same ones.
    mutable std::map<Vector2i, int> propsGranted_;
    mutable int propsLeft_ = kMostVisitedProps;
    std::optional<int64_t> lastShotSecond_;
    std::future<void> writingShot_;  // its destructor waits
};
