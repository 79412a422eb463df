// Brings the columns round the anchor into the scene: those in view first, and of those the nearest first.
#pragma once

#include <optional>
#include <vector>

#include "game/world/voxel/vector3i.h"

class VantrelEnvironment;
class WorkBudget;

class ChunkStreamer {
public:
    explicit ChunkStreamer(VantrelEnvironment& env) : env_(env) {}

    // A frame's work. After a jump, the nearest columns are built before it returns; as the world opens, over a few
    // frames.
    void CheckChunksInRange(Vec3 anchor, const WorkBudget& budget);
    void BuildAround(Vec3 position, int chunkDistance);

    // In columns, along x or z, whichever is more.
    int StepsFromAnchor(Vector2i column) const;
    // Within the visible distance, or next to a column that is.
    bool IsInReach(Vector2i column) const;

private:
    std::vector<Vector2i> MissingColumns(Vector2i middle, int distance) const;
    void CheckNewChunksInFrustum(const WorkBudget& budget);
    void CheckChunksVisibleDistance() const;
    void Open(Vec3 anchor);
    void Show(Vector2i column) const;

    VantrelEnvironment& env_;
    std::optional<Vector2i> anchorColumn_;
    bool isOpening_ = false;
};
