/*
 * Works through the liquid cells whose delay has run out. UpdateWaterFlood takes them from
 * waterFloodSources_, and FlowProcessingInternal either dries a cell up or lets it spread sideways
 * and down through AddNewLiquid. Placing, drying and hardening note the column in changedColumns_;
 * the columns are written once the list is empty, or sooner through SaveIfChanged and
 * SaveChangedColumns. AddWaterFloodInt puts cells on the list, also for MakeSurroundingWaterExpand
 * and AtColumnLoaded.
 */
#include "game/world/liquid/water_flow.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/environment/voxel_systems.h"
#include "game/world/liquid/lee_pathfinder.h"

namespace {

using RenderTypeExtensions::isLiquid;

constexpr float WATER_SPREAD_MAX_DISTANCE = 250;
// One below a source, so that a falling column can dry up when its supply ends, and runs sideways
// only where it can fall no further.
constexpr int kFallingLevel = 14;
// The last level of running lava, which water from above leaves alone.
constexpr int kThinnestLava = 3;

constexpr Vector3i floodOffsets[] = {Vector3i::Down,  Vector3i::Up,      Vector3i::Left,
                                     Vector3i::Right, Vector3i::Forward, Vector3i::Back};
constexpr Vector3i kSideways[] = {Vector3i::Left, Vector3i::Right, Vector3i::Forward, Vector3i::Back};

struct Runniness {
    int levelLoss;    // with each cell sideways
    int searchReach;  // within which it finds a drop
};
// On level ground water from a source runs through 13, 11, 9, 7, 5, 3 and 1, seven cells; lava
// through 11, 7 and 3, three cells.
constexpr Runniness kWater{2, 5}, kLava{4, 2};

bool Is(const Voxel& voxel, RenderType type) { return voxel.type().renderType == type; }

bool IsOtherLiquid(const Voxel& voxel, const VoxelDefinition& liquid) {
    const RenderType type = voxel.type().renderType;
    return isLiquid(type) && isLiquid(liquid.renderType) && type != liquid.renderType;
}

// The test for falling. Unlike IsFlowToBlock it asks for no level, so a cell that holds liquid
// already still counts as a way down.
bool CanSpread(const Voxel& into, const VoxelDefinition& liquid) {
    return into.isEmpty() || Is(into, RenderType::CutoutCross) || into.hasWater() || IsOtherLiquid(into, liquid);
}

// The test for running sideways. The level must be strictly lower than the one on offer, so a cell
// that has as much already is left alone; the other liquid is entered at any level.
bool IsFlowToBlock(const Voxel& into, const VoxelDefinition& liquid, int level) {
    const bool yields = into.isEmpty() || Is(into, RenderType::CutoutCross) || into.type().alpha == 0;
    return (yields && into.GetWaterLevel() < level) || IsOtherLiquid(into, liquid);
}

std::vector<Vector3i> DownhillDirections(Vector3i position, int reach) {
    const Vec3 extents(reach, 0, reach);
    std::vector<Vector3i> directions = Kelvor::Pathfinding::LeePathfinder::GetWaterDirections(
        {.Start = position}, {Vec3(position) - extents, Vec3(position) + extents});
    // The path finder gives cells at the height where a fall ends. From (10, 64, 10) a result of
    // (11, 60, 10) becomes (1, 0, 0), which can be compared with kSideways.
    for (Vector3i& step : directions) step = {step.x - position.x, 0, step.z - position.z};
    return directions;
}

}  // namespace

void WaterFlow::AddWaterFloodInt(Vector3i position, const VoxelDefinition* liquid) {
    if (liquid && env_.enableWaterFlood) waterFloodSources_.Add(position, *liquid);
}

void WaterFlow::MakeSurroundingWaterExpand(Vector3i position) {
    for (Vector3i offset : floodOffsets) {
        const Voxel neighbour = env_.GetVoxel(position + offset, false);
        if (neighbour.hasWater()) AddWaterFloodInt(position + offset, &neighbour.type());
    }
}

void WaterFlow::UpdateWaterFlood() {
    for (Vector3i position : waterFloodSources_.DuePositions()) {
        // An earlier cell of this same pass may have removed this one or listed it anew with a
        // later time.
        if (!waterFloodSources_.TakeIfDue(position)) continue;
        const Vec3 anchor = env_.distanceAnchor ? env_.distanceAnchor->Position() : position;
        // Only the horizontal distance counts. A cell too far off has left the list by now and
        // does not flow until something adds it again.
        if (Length(WithY(anchor - Vec3(position), 0)) <= WATER_SPREAD_MAX_DISTANCE) FlowProcessingInternal(position);
    }
    // While liquid still runs, the same columns would be written again and again.
    if (!IsAtRest()) return;
    for (Vector2i column : std::exchange(changedColumns_, {})) env_.SaveGameBinary(column);
}

void WaterFlow::SaveIfChanged(Vector2i column) {
    // The erase tells whether the column was noted, and clears the note, which also lets the loop
    // in SaveChangedColumns end.
    if (changedColumns_.erase(column)) env_.Systems().files.saveBlockChunk(column);
}

void WaterFlow::SaveChangedColumns() {
    while (!changedColumns_.empty()) SaveIfChanged(*changedColumns_.begin());
}

void WaterFlow::AtColumnLoaded(const ChunkColumn& column) {
    for (const auto& [row, chunk] : column.rows) {
        // Only the rows that came from the file; what is generated lies still.
        if (!chunk->modified) continue;
        for (int index = 0; index < CHUNK_VOXEL_COUNT; ++index) {
            const Voxel& voxel = chunk->voxels[index];
            // The level bits are tested first, which spares the look at the type for most cells
            // without liquid.
            if ((voxel.GetFlags() & Voxel::kFullLevel) == 0 || !isLiquid(voxel.type().renderType)) continue;
            const Vector3i cell = chunk->CellAt(index);
            const auto isOpen = [&](Vector3i way) { return IsOpen(cell + way); };
            // The cell above is not asked about, since liquid does not flow upwards.
            if (isOpen(Vector3i::Down) || std::ranges::any_of(kSideways, isOpen)) {
                AddWaterFloodInt(cell, &voxel.type());
            }
        }
    }
}

bool WaterFlow::IsOpen(Vector3i position) const {
    if (const VoxelChunk* chunk = env_.GetChunkFast(ChunkOfCell(position))) {
        return chunk->voxels[IndexOfCell(position)].isEmpty();
    }
    // A row without a chunk in a column that is there holds only air.
    return env_.Systems().chunks.IsLoaded(ColumnOfCell(position));
}

Voxel WaterFlow::At(Vector3i position) const { return env_.GetVoxel(position); }

bool WaterFlow::IsBeside(Vector3i position, RenderType type) const {
    return std::ranges::any_of(kSideways, [&](Vector3i side) { return Is(At(position + side), type); });
}

void WaterFlow::FlowProcessingInternal(Vector3i position) {
    const Voxel center = env_.GetVoxel(position, false);
    const int level = center.GetWaterLevel();
    // The cell may have lost its liquid while it waited on the list.
    if (level == 0) return;
    // A slab or a plant that stands in water is no liquid itself: it must neither multiply nor dry up.
    VoxelDefinition& liquid = center.type();
    if (!isLiquid(liquid.renderType)) return;

    // Drying comes first, so that a cell without supply does not spread once more before it goes.
    if (IsSourceDriedUp(position, level)) {
        env_.VoxelDestroy(position);
        changedColumns_.insert(ColumnOfCell(position));
        return;
    }
    const bool canFall = CanSpread(At(position + Vector3i::Down), liquid);
    // Running liquid that can fall only falls; a source does both. Whether it can fall was settled
    // before the sideways spreading changes anything.
    if (!canFall || level == Voxel::kFullLevel) SpreadHorizontally(position, liquid, level);
    if (canFall) AddNewLiquid(position + Vector3i::Down, liquid, kFallingLevel);
}

// A source, or a cell with liquid above, stays. Any other needs a neighbour with a strictly higher
// level, so two cells of equal level cannot keep each other alive: an 11 beside a 13 stays, and
// dries up once only 11 or less is left around it.
bool WaterFlow::IsSourceDriedUp(Vector3i position, int level) const {
    if (level == Voxel::kFullLevel || At(position + Vector3i::Up).hasWater()) return false;
    return std::ranges::none_of(kSideways, [&](Vector3i side) { return At(position + side).GetWaterLevel() > level; });
}

void WaterFlow::SpreadHorizontally(Vector3i position, VoxelDefinition& liquid, int level) {
    const Runniness runniness = liquid.renderType == RenderType::Water ? kWater : kLava;
    const int lower = level - runniness.levelLoss;
    const auto isOpen = [&](Vector3i side) { return IsFlowToBlock(At(position + side), liquid, lower); };
    // The search for a drop is costly, so it is left out when the liquid is too thin to go on or
    // no side would take it.
    if (lower < 1 || std::ranges::none_of(kSideways, isOpen)) return;

    const std::vector<Vector3i> downhill = DownhillDirections(position, runniness.searchReach);
    for (Vector3i side : kSideways) {
        // An empty list means that no drop is within reach, and then the liquid runs to all open
        // sides.
        const bool isWanted = downhill.empty() || std::ranges::find(downhill, side) != downhill.end();
        if (isWanted && isOpen(side)) AddNewLiquid(position + side, liquid, lower);
    }
}

void WaterFlow::AddNewLiquid(Vector3i position, VoxelDefinition& liquid, int depth) {
    const Voxel before = At(position);
    // Placing the same liquid at the same level again would count as a change, and the column
    // would be noted for nothing.
    if (before.typeIndex == liquid.index && before.GetWaterLevel() == depth) return;
    if (Is(before, RenderType::CutoutCross)) env_.VoxelDestroy(position, false, false, false);
    const VoxelCell cell = env_.VoxelPlace(position, liquid);
    // Placing goes before the level, because the level belongs to the new voxel.
    changedColumns_.insert(ColumnOfCell(position));
    // It may have turned to stone.
    if (cell.voxel().hasWater()) cell.voxel().SetWaterLevel(depth);
}

void WaterFlow::SetChunkForUpdate(Vector3i position, Voxel oldBl, Voxel newBl) {
    using enum RenderType;
    const Vector3i below = position + Vector3i::Down;
    if (Is(newBl, Water) && Is(oldBl, Lava) && newBl.hasWater() && oldBl.hasWater()) {
        // Water hardens a lava source, or lava with more lava beside it. A lone running cell of
        // lava simply gives way to the water.
        if (oldBl.GetWaterLevel() == Voxel::kFullLevel || IsBeside(position, Lava)) Solidify(position);
        // The lava under the water is judged separately, so one arrival of water can harden two
        // cells.
        if (Is(At(below), Lava) && At(below).GetWaterLevel() != kThinnestLava) Solidify(below);
    } else if (Is(newBl, Lava) && Is(oldBl, Water)) {
        // Here the arriving lava itself hardens, as soon as water stands on one of its four sides.
        if (newBl.hasWater() && IsBeside(position, Water)) Solidify(position);
        if (!newBl.hasWater() && Is(At(below), Water)) Solidify(below);
    }
}

void WaterFlow::Solidify(Vector3i position) {
    env_.VoxelDestroy(position, false, false, false);
    env_.VoxelPlace(position, env_.GetBlockDefinition(block_id::kCooledLava), true, false);
    // This does not go through AddNewLiquid when a cell below hardens, so the column is noted here
    // as well.
    changedColumns_.insert(ColumnOfCell(position));
}
