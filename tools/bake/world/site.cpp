/*
 * Changes a generated world cell by cell and encodes the result column by column. Columns are
 * generated as cells are asked for: Stamp and the queries about single cells call Grow first,
 * while Set and GroundHeight leave that to their caller. ColumnFiles goes only through the columns
 * that were grown this way.
 */
#include "bake/world/site.h"

#include <limits>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/world/blocks/block_def.h"
#include "game/world/environment/bare_world.h"
#include "game/world/environment/voxel_systems.h"

namespace bake {

Site::Site() : world_(CreateBareWorld()) {}

Site::~Site() { world_->object.DestroyNow(); }

void Site::Stamp(const Structure& structure) {
    // Nothing grows into a chunk once it has been changed.
    for (const auto& [position, cell] : structure.cells) Grow(position);
    for (const auto& [position, cell] : structure.cells) {
        const Int3 above = position + Int3(0, 1, 0);
        // Cells of the structure itself are left alone here, or a flower that it has already set
        // could be cleared again by the block below.
        if (!structure.cells.contains(above) && IsPlant(above)) Set(above, 0);
        Set(position, cell.block.Id());
    }
}

int Site::GroundHeight(int x, int z) const { return world_->GetTerrainHeight(Vec3(x, 0, z)); }

bool Site::IsEmpty(Int3 cell) {
    Grow(cell);
    return world_->GetVoxel(cell).isEmpty();
}

bool Site::IsPlant(Int3 cell) {
    return !IsEmpty(cell) && world_->GetVoxel(cell).type().renderType == RenderType::CutoutCross;
}

const VoxelDefinition* Site::BlockAt(Int3 cell) {
    Grow(cell);
    const Voxel voxel = world_->GetVoxel(cell);
    return voxel.isEmpty() ? nullptr : &voxel.type();
}

std::map<std::string, std::string> Site::ColumnFiles() const {
    return ColumnFiles(Int3(std::numeric_limits<int>::min()), Int3(std::numeric_limits<int>::max()));
}

std::map<std::string, std::string> Site::ColumnFiles(Int3 low, Int3 high) const {
    const Vector2i first = ColumnOfCell({low.x, low.y, low.z}), last = ColumnOfCell({high.x, high.y, high.z});
    std::map<std::string, std::string> files;
    for (const auto& [x, z] : grownColumns_) {
        if (x < first.x || x > last.x || z < first.y || z > last.y) continue;
        const SaveColumnObject column = world_->Systems().files.Collect({x, z});
        // A column that was only looked at has no chunks to store and gets no file.
        if (!column.chunks.empty()) files[fmt::format("data{}_{}", x, z)] = column.Encode();
    }
    return files;
}

void Site::Grow(Int3 cell) {
    const Vector2i column = ColumnOfCell({cell.x, cell.y, cell.z});
    // Only the middle column is marked. Its neighbours are loaded too, but their own surroundings
    // may not be, so they go through here again when one of their cells is needed.
    if (!grownColumns_.emplace(column.x, column.y).second) return;
    Vector2i::RectLoop(column - Vector2i::One, column + Vector2i(2, 2),
                       [&](Vector2i neighbour) { world_->Systems().chunks.LoadColumn(neighbour); });
    world_->Systems().terrain.planter.FinishRequests();
}

void Site::Set(Int3 cell, int blockId) {
    const VoxelCell place = world_->GetVoxelIndex(Vec3(cell));
    Voxel voxel;
    // Id 0 leaves the voxel as it was constructed, which clears the cell.
    if (blockId != 0) voxel.Set(*BlockDef::Get(blockId).visibleDefinition);
    // Setting the type that is already there must not mark the chunk as modified, since that would
    // store a chunk equal to the generated one.
    if (voxel.typeIndex == place.voxel().typeIndex) return;
    place.voxel() = voxel;
    place.chunk->modified = true;
}

}  // namespace bake
