/*
 * Captures, clears or fills the box that GetWorkingBox derives from the bounds. Capturing groups
 * the cells by block id and packs them as offsets from the start of the box, so the result does
 * not depend on where the box stood. Clearing and filling collect their changes in a VoxelBatch,
 * commit it once, and then save the player.
 */
#include "game/village/buildings/save_new_building.h"

#include <stdexcept>

#include "base/ordered_map.h"
#include "game/creatures/player/player.h"
#include "game/village/buildings/voxel_batch.h"
#include "game/village/stock/equip.h"
#include "game/world/blocks/block_def.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/item.h"

namespace {

struct WorkingBox {
    Vector3i start, size;
};

WorkingBox GetWorkingBox() {
    // Bounds from y = 10 to 20 shrink to 11 to 19. The extra one in the size below counts the far
    // layer too, giving nine layers.
    const Bounds box{SaveNewBuilding::bounds.min + kUp, SaveNewBuilding::bounds.max - kUp};
    return {Vector3i::Floor(box.min), Vector3i(glm::abs(box.Size())) + Vector3i::One};
}

void WriteCell(ByteWriter& writer, Vector3i cell) {
    for (int value : {cell.x, cell.y, cell.z}) writer.Write<uint8_t>(value);
}

}  // namespace

Bytes SaveNewBuilding::SaveBuilding() {
    const WorkingBox box = GetWorkingBox();
    // Sizes and offsets are written as single bytes, so a longer side would wrap round.
    if (std::max({box.size.x, box.size.y, box.size.z}) > UINT8_MAX) throw std::length_error("the box is too large");

    OrderedMap<int, std::vector<Vector3i>> cellsById;
    Vector3i::CubeLoop(Vector3i::Zero, box.size, [&](Vector3i cell) {
        const int id = VantrelEnvironment::instance->GetVoxel(box.start + cell).type().DefId;
        if (id != 0) cellsById[id].push_back(cell);
    });

    // The size comes first, then the number of ids, then for each id its cells with their count
    // before them. Two cells of one id take 3 + 2 + 2 + 4 + 6 = 17 bytes.
    ByteWriter writer;
    WriteCell(writer, box.size);
    writer.Write<int16_t>(cellsById.size());
    for (const auto& [id, cells] : cellsById) {
        writer.Write<int16_t>(id);
        writer.Write<int32_t>(cells.size());
        for (Vector3i cell : cells) WriteCell(writer, cell);
    }
    return writer.Written();
}

void SaveNewBuilding::VoxelDestroyInBounds() {
    const WorkingBox box = GetWorkingBox();
    VoxelBatch batch;
    ForEachCell(box.start, box.start + box.size, [&](Vector3i cell) { batch.Destroy(cell); });
    batch.Commit();
    Player::Instance->Save();
}

void SaveNewBuilding::VoxelPlaceInBounds() {
    const WorkingBox box = GetWorkingBox();
    const auto block = BlockDef::Get(Player::Instance->Equip->OnHandItem()->Info.MetaInfo).visibleDefinition;
    VoxelBatch batch;
    ForEachCell(box.start + Vector3i::Up, box.start + box.size, [&](Vector3i cell) {
        if (!VantrelEnvironment::instance->GetVoxel(cell).hasContent)
            batch.Place(cell, block, VoxelBatch::Water::Leave);
    });
    batch.Commit();
    Player::Instance->Save();
}
