/*
 * Drops from the top cell of a column, one cell a step, until it meets content outside a tree or
 * passes below 0.
 */
#include "game/creatures/actors/ground_search.h"

#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/voxel/grid.h"

namespace {

// The first sidestep is 4 cells and each later one 2, since std::exchange hands over the old
// value.
constexpr int kLaterSidesteps = 2;
constexpr int kAboveAnyCrown = 14;

}  // namespace

GroundSearch::GroundSearch(Vector2i column) : cell(column.x, VoxelConfig::ChunkY - 1, column.y) {}

void GroundSearch::Step(bool sidestepsAlongX) {
    if (!VantrelEnvironment::instance->GetVoxel(cell).hasContent) {
        --cell.y;
    } else if (BlockWorld::Instance->GetPosInTree(cell.x, cell.y, cell.z)) {
        (sidestepsAlongX ? cell.x : cell.z) -= std::exchange(sidestep_, kLaterSidesteps);
        cell.y += kAboveAnyCrown;
    } else {
        isFound_ = true;
    }
}
