// Placing and removing voxels, with what follows for light, meshes, water and items.
#include <algorithm>

#include "engine/scene/object.h"
#include "game/creatures/player/player_controller.h"
#include "game/world/environment/voxel_systems.h"
#include "game/world/items/world_item.h"

namespace {

using RenderTypeExtensions::isLiquid;

// Calls `visit` for the chunks in memory that share a face, an edge or a corner with a cell of this one.
void ForTouchingChunks(VantrelEnvironment& env, const VoxelChunk& chunk, int voxelIndex, auto visit) {
    const Vector3i cell = chunk.CellAt(voxelIndex);
    // Chunk coordinates of two opposite corners of the 3x3x3 block of cells round this one. Away
    // from the chunk's borders both are the chunk itself, and nothing is visited. A cell in a
    // corner of its chunk spans 2x2x2 chunks, so up to seven others are visited.
    const Vector3i low = ChunkOfCell(cell - Vector3i::One), high = ChunkOfCell(cell + Vector3i::One);
    if (low == high) return;
    Vector3i::CubeLoop(low, high + Vector3i::One, [&](Vector3i coordinates) {
        VoxelChunk* other = env.GetChunkFast(coordinates);
        if (other && other != &chunk) visit(*other);
    });
}

// A liquid takes an empty cell, and one of the other liquid. Any other occupant stays, and stands in it.
void Pour(VoxelCell cell, const VoxelDefinition& liquid) {
    const RenderType occupant = cell.voxel().type().renderType;
    // The same liquid is not set anew. Its cell only gets the full level.
    const bool isOtherLiquid = isLiquid(occupant) && occupant != liquid.renderType;
    // The light record is kept in the chunk and not in the voxel, so Set alone would leave the
    // glow of the old liquid behind.
    if (isOtherLiquid) cell.chunk->RemoveLightSources(cell.voxelIndex);
    if (cell.voxel().isEmpty() || isOtherLiquid) cell.voxel().Set(liquid);
    cell.voxel().SetWaterLevel(Voxel::kFullLevel);
}

// What belonged to the cell's former occupant goes with it.
void Replace(VantrelEnvironment& env, VoxelCell cell, const VoxelDefinition& type) {
    // This refers to the definition and not to the cell, so it still names the old type after Set.
    const VoxelDefinition& former = cell.voxel().type();
    cell.voxel().Set(type);
    // Placing a type over itself keeps the item in the cell, the items hung on it and its
    // placeholder.
    if (&former == &type) return;
    // A liquid's level is no door's state, and no tile's offset.
    if (isLiquid(former.renderType) && type.renderType == RenderType::Custom) cell.voxel().SetFlags(0);
    // Remove takes the item recorded in this very cell. RemoveAllOn takes those in the six cells
    // beside it, and only if the new type cannot hold them.
    env.Systems().items.Remove(cell);
    if (!AttachedItems::CanCarry(cell.voxel())) env.Systems().items.RemoveAllOn(cell);
    if (former.renderType == RenderType::Custom) cell.chunk->RemovePlaceholder(cell.voxelIndex);
}

void RefreshMeshes(VantrelEnvironment& env, VoxelCell cell) {
    env.ChunkRequestRefresh(*cell.chunk);
    env.RebuildNeighboursIfNeeded(*cell.chunk, cell.voxelIndex);
}

// Clears first and in every case, so that the light of a former source goes even when the cell has
// none now. The other way round would wipe out the light just set.
void RefreshLight(TorchLight& light, VoxelCell cell) {
    light.ClearTorchLightmap(cell);
    if (const LightSource* source = cell.chunk->FindLightSource(cell.voxelIndex)) {
        light.SetTorchLightmap(cell, source->lightIntensity);
    }
}

}  // namespace

// Returns an empty cell, with nothing changed, when the type is null or no cell is found. A type
// that spreads is poured and may leave the occupant as it is; any other type replaces it. Light,
// meshes and water then follow from what the cell really holds.
VoxelCell VantrelEnvironment::VoxelPlace(Vec3 position, const Ref<VoxelDefinition>& voxelType, bool refresh,
                                         bool refreshWater) {
    const VoxelCell cell = voxelType ? GetVoxelIndex(position) : VoxelCell();
    if (!cell) return {};
    // A copy, as the cell is overwritten next and the water is told both states.
    const Voxel before = cell.voxel();
    RegisterChunkChanges(*cell.chunk);
    voxelType->spreads ? Pour(cell, *voxelType) : Replace(*this, cell, *voxelType);
    if (!voxelType->spreads) VoxelRefreshItem(position);

    // Not always voxelType: a liquid poured over a solid block leaves that block in place, and
    // then its light counts and not the liquid's.
    const VoxelDefinition& occupant = cell.voxel().type();
    if (occupant.lightIntensity > 0) {
        cell.chunk->AddLightSource(cell.voxelIndex, occupant.lightIntensity);
        // Without a refresh the light is not spread here, so the chunk is marked for later. The |=
        // keeps a mark that was set before.
        cell.chunk->needsLightmapRebuild |= !refresh;
    }
    if (refresh) {
        RefreshLight(systems_->light, cell);
        RefreshMeshes(*this, cell);
    }

    WaterFlow& water = systems_->water;
    // Topping up a cell with the liquid it already holds is no change of kind, and is not
    // reported.
    if (isLiquid(occupant.renderType) && occupant.renderType != before.type().renderType) {
        water.SetChunkForUpdate(cell.Position(), before, cell.voxel());
    }
    // A spreading type starts a flood of its own whatever refreshWater says. The flag matters only
    // for other types, which may block or free the water beside them.
    if (voxelType->spreads) {
        water.AddWaterFloodInt(cell.Position(), voxelType.Get());
    } else if (refreshWater) {
        water.MakeSurroundingWaterExpand(cell.Position());
    }
    return cell;
}

VoxelCell VantrelEnvironment::VoxelDestroy(Vec3 position, bool createChunkIfNotExists, bool refresh,
                                           bool refreshWater) {
    const VoxelCell cell = GetVoxelIndex(position, createChunkIfNotExists);
    // A cell that is already empty gives the same empty result as a missing one, so the items
    // round it are refreshed only after a real removal.
    if (!cell || !VoxelDestroy(*cell.chunk, cell.voxelIndex, refresh, refreshWater)) return {};
    VoxelRefreshItem(position);
    return cell;
}

bool VantrelEnvironment::VoxelDestroy(VoxelChunk& chunk, int voxelIndex, bool refresh, bool refreshWater) {
    if (!chunk.voxels.at(voxelIndex).hasContent) return false;
    VoxelDestroyFast(chunk, voxelIndex, refresh, refreshWater);
    return true;
}

void VantrelEnvironment::VoxelDestroyFast(VoxelChunk& chunk, int voxelIndex, bool refresh, bool refreshWater) {
    // Checked here as well, so that a call which skips VoxelDestroy does no harm to an empty cell.
    if (!chunk.voxels.at(voxelIndex).hasContent) return;
    const VoxelCell cell{&chunk, voxelIndex};
    // Before the cell forgets how bright it was.
    systems_->light.ClearTorchLightmap(cell);
    chunk.ClearVoxel(voxelIndex, noLightValue());
    RegisterChunkChanges(chunk);
    // An emptied cell carries nothing, so there is no need to ask CanCarry as Replace does.
    systems_->items.RemoveAllOn(cell);
    if (refresh) RefreshMeshes(*this, cell);
    if (refreshWater) systems_->water.MakeSurroundingWaterExpand(cell.Position());
    // The block may have been the one under the player's feet.
    if (PlayerController::Instance) PlayerController::Instance->GroundCheck(true);
}

// Writes the voxel and nothing else: no light, mesh, item or water update, and the chunk is not
// registered as changed. A caller who needs these has to see to them.
VoxelCell VantrelEnvironment::VoxelSingleSet(Vec3 position, const VoxelDefinition& voxelType) {
    const VoxelCell cell = GetVoxelIndex(position);
    if (cell) cell.voxel().Set(voxelType);
    return cell;
}

void VantrelEnvironment::VoxelRefreshItem(Vec3 position) {
    const Vector3i middle = Vector3i::Floor(position);
    // The upper bound is exclusive, so for x = 5 the loop runs over 4, 5 and 6.
    Vector3i::CubeLoop(middle - Vector3i::One, middle + Vector3i::One * 2, [&](Vector3i neighbour) {
        VoxelChunk* chunk = GetChunkFast(ChunkOfCell(neighbour));
        if (!chunk || neighbour == middle) return;
        const Ref<VoxelPlaceholder> placeholder = GetVoxelPlaceholder(*chunk, IndexOfCell(neighbour));
        if (!placeholder) return;
        // An item's object hangs under the placeholder of its support, so this reaches the items
        // that the neighbours carry.
        for (const auto& item : placeholder->object.GetAllInChildren<Vantrel::Item>()) item->RefreshItem();
    });
}

Ref<VoxelPlaceholder> VantrelEnvironment::GetVoxelPlaceholder(VoxelChunk& chunk, int voxelIndex,
                                                              bool createIfNotExists) {
    const auto found = chunk.placeholders.find(voxelIndex);
    // An entry whose reference has become empty counts as missing, and is overwritten below if a
    // new placeholder may be made.
    if (found != chunk.placeholders.end() && found->second) return found->second;
    if (!createIfNotExists) return {};
    Object& holder = chunk.object.AddChild("Voxel Placeholder", GetVoxelChunkPosition(voxelIndex));
    auto& placeholder = holder.Add<VoxelPlaceholder>();
    placeholder.voxelIndex = voxelIndex;
    return chunk.placeholders[voxelIndex] = placeholder;
}

void VantrelEnvironment::ChunkRequestRefresh(VoxelChunk& chunk, bool clearLightmap, bool refreshMesh,
                                             bool ignoreFrustum) {
    // Both flags only add up, so a later and smaller request does not cancel an earlier one. The
    // chunk is queued in any case.
    chunk.needsMeshRebuild |= refreshMesh;
    chunk.ignoreFrustum |= ignoreFrustum;
    if (clearLightmap) chunk.ClearLightmap(noLightValue());
    systems_->renderQueue.Add(chunk);
}

void VantrelEnvironment::RebuildNeighboursIfNeeded(const VoxelChunk& chunk, int voxelIndex) {
    ForTouchingChunks(*this, chunk, voxelIndex, [this](VoxelChunk& other) { ChunkRequestRefresh(other); });
}

void VantrelEnvironment::GetNeighboursChunk(std::vector<Ref<VoxelChunk>>& list, const VoxelChunk& chunk,
                                            int voxelIndex) {
    ForTouchingChunks(*this, chunk, voxelIndex, [&](VoxelChunk& other) {
        // The list is not cleared first, so calls for several cells can gather into one list
        // without duplicates.
        if (std::find(list.begin(), list.end(), &other) == list.end()) list.emplace_back(other);
    });
}
