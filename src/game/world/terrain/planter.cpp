/*
 * Queues trees and plants while chunks are painted and writes them into voxels later, a limited
 * number at a time. CarryOut takes requests from the front and drops those whose chunk has been
 * reused since. A created tree is also remembered under the column of its root, so that GrowTree
 * can run again for a single column when that one loads. All writing ends in GrowInto, which
 * decides whether a cell may be changed.
 */
#include "game/world/terrain/planter.h"

#include "game/world/environment/voxel_systems.h"
#include "game/world/terrain/world_rand.h"

namespace {

// Holds for each queue separately; a request that finds its queue full is dropped.
constexpr size_t kMostRequests = 20000;
constexpr size_t kMostPerFrame = 10000;
constexpr int kLongestRoot = 100;
constexpr int kQuarterTurns = 4;

// A limit of 0 or less selects the default.
size_t Limit(int perFrame) { return perFrame > 0 ? perFrame : kMostPerFrame; }

// One turn takes (1, 0, 0) to (0, 0, -1), two take it to (-1, 0, 0).
Vector3i Turned(Vector3i offset, int quarterTurns) {
    for (; quarterTurns > 0; --quarterTurns) offset = {offset.z, offset.y, -offset.x};
    return offset;
}

}  // namespace

bool Planter::GrowsVegetation() const { return env_.enableVegetation; }

// The request keeps pointers, so chunk and tree must outlive it; the use count reveals a chunk
// that has been reused meanwhile.
void Planter::RequestTreeCreation(const VoxelChunk& chunk, Vector3i root, const TreeModel& tree) {
    if (!env_.enableTrees || treeRequests_.size() == kMostRequests) return;
    treeRequests_.push_back({.chunk = &chunk, .useCount = chunk.useCount, .cell = root, .tree = &tree});
}

void Planter::RequestVegetationCreation(const VoxelChunk& chunk, Vector3i cell, const BlockName& plant) {
    if (!GrowsVegetation() || vegetationRequests_.size() == kMostRequests) return;
    vegetationRequests_.push_back({.chunk = &chunk, .useCount = chunk.useCount, .cell = cell, .plant = &plant});
}

void Planter::CheckRequests(const WorkBudget& budget) {
    CheckTreeRequests(budget);
    CheckVegetationRequests(budget);
}

void Planter::CheckTreeRequests(const WorkBudget& budget) {
    CarryOut(treeRequests_, Limit(env_.maxTreesPerFrame), budget);
}

void Planter::CheckVegetationRequests(const WorkBudget& budget) {
    CarryOut(vegetationRequests_, Limit(env_.maxBushesPerFrame), budget);
}

void Planter::FinishRequests() {
    CarryOut(treeRequests_, kMostRequests, WorkBudget::Endless());
    CarryOut(vegetationRequests_, kMostRequests, WorkBudget::Endless());
}

void Planter::CarryOut(std::deque<Request>& requests, size_t most, const WorkBudget& budget) {
    for (size_t left = std::min(most, requests.size()); left > 0; --left) {
        const Request request = requests.front();
        requests.pop_front();
        if (request.chunk->useCount != request.useCount) continue;
        if (request.tree) CreateTree(request.cell, *request.tree);
        // A plant on edited ground might stand over a hole.
        if (request.plant && !request.chunk->modified) CreateVegetation(request.cell, *request.plant);
        // Tested after the work, so even a spent budget lets one valid request through. Void ones
        // skip this test but count towards most.
        if (budget.IsSpent()) return;
    }
}

void Planter::AtColumnLoaded(Vector2i column) {
    Vector2i::RectLoop(column - Vector2i::One, column + Vector2i(2, 2), [&](Vector2i neighbour) {
        // Looked up first because the subscript below would add an empty list.
        if (!grown_.contains(neighbour)) return;
        for (const GrownTree& tree : grown_[neighbour]) GrowTree(tree, column);
    });
}

void Planter::CreateTree(Vector3i root, const TreeModel& tree) {
    GrowTree(grown_[ColumnOfCell(root)].emplace_back(GrownTree{root, &tree}), std::nullopt);
}

void Planter::GrowTree(const GrownTree& grown, std::optional<Vector2i> onlyIn) {
    const Vector3i root = grown.root;
    const TreeModel& tree = *grown.model;
    // The turn isn't stored: it is drawn from the root again for each later column, and must come
    // out the same or the parts wouldn't join.
    const int turns = WorldRand::Range(0, kQuarterTurns, root);
    for (const TreeModel::Bit& bit : tree.bits) {
        Vector3i cell = root + Turned(bit.offset, turns);
        if (onlyIn ? ColumnOfCell(cell) != *onlyIn : !env_.Systems().chunks.IsLoaded(ColumnOfCell(cell))) continue;
        const VoxelDefinition* definition = tree.blocks[bit.block].Find();
        if (!definition) definition = env_.defaultVoxel().Get();
        if (!definition) continue;
        // Blocks at the root's level are repeated downwards until a cell refuses: from layer 40 to
        // layer -60 at most.
        const int lowest = tree.fitToTerrain && bit.offset.y == 0 ? cell.y - kLongestRoot : cell.y;
        while (cell.y >= lowest && GrowInto(cell, *definition)) --cell.y;
    }
}

void Planter::CreateVegetation(Vector3i cell, const BlockName& plant) {
    if (const VoxelDefinition* definition = plant.Find()) GrowInto(cell, *definition);
}

bool Planter::GrowInto(Vector3i position, const VoxelDefinition& definition) {
    const VoxelCell cell = env_.GetVoxelIndex(position);
    if (!cell || !cell.chunk->allowTrees || cell.chunk->modified || cell.voxel().opaque > 0) return false;
    cell.chunk->SetVoxel(cell.voxelIndex, definition);
    env_.ChunkRequestRefresh(*cell.chunk);
    env_.RebuildNeighboursIfNeeded(*cell.chunk, cell.voxelIndex);
    return true;
}
