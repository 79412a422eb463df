#include "game/world/environment/chunk_streamer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/world/environment/voxel_systems.h"

namespace {

// Of each frame while the world opens.
constexpr float kOpeningMilliseconds = 8;

// Calls `visit` for the columns within `distance` of the middle on both axes.
void ForSquare(Vector2i middle, int distance, const std::function<void(Vector2i)>& visit) {
    Vector2i::RectLoop(middle - Vector2i(distance, distance), middle + Vector2i(distance + 1, distance + 1), visit);
}

Bounds BoundsOf(Vector2i column) {
    const Vec3 corner = Vector3i(column.x, 0, column.y) * CHUNK_SIZE;
    return {corner, corner + Vec3(VoxelConfig::ChunkX, VoxelConfig::ChunkY, VoxelConfig::ChunkZ)};
}

}  // namespace

void ChunkStreamer::CheckChunksInRange(Vec3 anchor, const WorkBudget& budget) {
    const Vector2i column = Misc::GetSavePoint(anchor);
    isOpening_ = isOpening_ || !anchorColumn_;
    const bool isJump = StepsFromAnchor(column) > 1 || env_.constructorMode;
    if (std::exchange(anchorColumn_, column) != column) {
        CheckChunksVisibleDistance();
        env_.Systems().terrain.RequestDetailWork();
    }
    if (isOpening_) return Open(anchor);
    isJump ? BuildAround(anchor, env_.forceChunkDistance) : CheckNewChunksInFrustum(budget);
}

// The world opens behind the loading panel, whose landscape and bar go on moving: its nearest columns come in over a
// few frames, each with a share of its frame, and then, as after a jump, their trees and meshes are finished at once.
void ChunkStreamer::Open(Vec3 anchor) {
    const WorkBudget budget(kOpeningMilliseconds);
    for (Vector2i column : MissingColumns(*anchorColumn_, env_.forceChunkDistance)) {
        if (budget.IsSpent()) return;
        Show(column);
    }
    isOpening_ = false;
    BuildAround(anchor, env_.forceChunkDistance);
}

void ChunkStreamer::BuildAround(Vec3 position, int chunkDistance) {
    for (Vector2i column : MissingColumns(Misc::GetSavePoint(position), chunkDistance)) Show(column);
    env_.Systems().terrain.planter.FinishRequests();
    env_.Systems().renderQueue.Flush(position);
}

int ChunkStreamer::StepsFromAnchor(Vector2i column) const {
    const Vector2i offset = column - anchorColumn_.value_or(column);
    return std::max(std::abs(offset.x), std::abs(offset.y));
}

bool ChunkStreamer::IsInReach(Vector2i column) const {
    return StepsFromAnchor(column) <= env_.visibleChunksDistance + 1;
}

std::vector<Vector2i> ChunkStreamer::MissingColumns(Vector2i middle, int distance) const {
    std::vector<Vector2i> missing;
    ForSquare(middle, distance, [&](Vector2i column) {
        if (!env_.Systems().chunks.IsShown(column)) missing.push_back(column);
    });
    std::ranges::stable_sort(missing, {}, [&](Vector2i column) { return (column - middle).sqrMagnitude(); });
    return missing;
}

void ChunkStreamer::CheckNewChunksInFrustum(const WorkBudget& budget) {
    std::vector<Vector2i> missing = MissingColumns(*anchorColumn_, env_.visibleChunksDistance);
    if (missing.empty()) return;
    if (env_.onlyRenderInFrustum && env_.cameraMain) {
        const Frustum view = env_.cameraMain->GetFrustum();
        const auto unseen = std::stable_partition(missing.begin(), missing.end(), [&](Vector2i column) {
            return StepsFromAnchor(column) <= 1 || view.Intersects(BoundsOf(column));
        });
        // The rest trickles in while the view lacks nothing, so that turning round finds it there.
        missing.erase(unseen == missing.begin() ? unseen + 1 : unseen, missing.end());
    }

    const ChunkStore& chunks = env_.Systems().chunks;
    const int64_t limit = chunks.CreatedCount() + env_.maxChunksPerFrame;
    for (Vector2i column : missing) {
        Show(column);
        if (chunks.CreatedCount() >= limit || budget.IsSpent()) return;
    }
}

void ChunkStreamer::CheckChunksVisibleDistance() const {
    for (const auto& [at, column] : env_.Systems().chunks.Columns()) {
        using enum ChunkVisibleDistanceStatus;
        const bool isNear = IsInReach(at);
        for (const auto& [row, chunk] : column.rows) {
            chunk->visibleDistanceStatus = isNear ? WithinVisibleDistance : OutOfVisibleDistance;
            if (env_.unloadFarChunks) chunk->object.SetActive(isNear);
        }
    }
}

// With its neighbours in memory first, a chunk's faces and their shading are right at once.
void ChunkStreamer::Show(Vector2i column) const {
    ChunkStore& chunks = env_.Systems().chunks;
    ForSquare(column, 1, [&](Vector2i each) { chunks.LoadColumn(each); });
    ChunkColumn& shown = chunks.LoadColumn(column);
    shown.isShown = true;
    for (const auto& [row, chunk] : shown.rows) env_.ChunkRequestRefresh(*chunk, false, false);
}
