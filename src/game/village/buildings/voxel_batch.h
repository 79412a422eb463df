// Changes many cells of the world, and then redraws and saves each chunk that it touched once.
#pragma once

#include "game/world/game_utils.h"

class VoxelDefinition;
struct VoxelCell;

class VoxelBatch {
public:
    // Whether the water round a cell is told of the change.
    enum class Water { Leave, Refresh };

    void Place(Vector3i cell, const Ref<VoxelDefinition>& definition, Water water = Water::Refresh);
    // False when the cell was empty.
    bool Destroy(Vector3i cell, Water water = Water::Refresh);
    void Commit();

private:
    void Note(const VoxelCell& cell);

    GameUtils::Chunks changed_, neighbours_;
};

// Visits the cells from <= cell < to: column by column with x outermost, and each from the bottom up.
template <class Visit>
void ForEachCell(Vector3i from, Vector3i to, Visit visit) {
    for (int x = from.x; x < to.x; ++x) {
        for (int z = from.z; z < to.z; ++z) {
            for (int y = from.y; y < to.y; ++y) visit(Vector3i(x, y, z));
        }
    }
}
