/*
 * Decides what becomes of a block that is part of a building, looking the building up by cell each
 * time. TakeOut either turns the block back into a site block or destroys it, and OfferDemolition
 * puts the fate of the whole building to the player.
 */
#include "game/world/editing/building_blocks.h"

#include "game/screens/ui_notification.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/village/buildings/building_manager.h"
#include "game/world/blocks/block_def.h"
#include "game/world/environment/vantrel_environment.h"

namespace building_blocks {
namespace {

BuildingPtr BuildingAt(Vector3i cell) { return BuildingManager::Instance->Find(cell, true); }

}  // namespace

bool BelongsToBuilding(Vector3i cell) { return static_cast<bool>(BuildingAt(cell)); }

bool TakeOut(Vector3i cell) {
    VantrelEnvironment& voxels = *VantrelEnvironment::instance;
    const BuildingPtr building = BuildingAt(cell);
    // A missing building is treated like a finished one: the block goes only while houses may be
    // edited, and only if VoxelDestroy succeeds.
    if (!building || building->Finish()) return PlayerPrefsUtil::IsEditHouse() && voxels.VoxelDestroy(cell);

    // The cell rejoins the building's open cells and the remaining count grows by one, to match
    // the site block placed below.
    building->BuildingCubes.push_back(cell);
    BuildingManager::Instance->SetResetBlock(building, building->RestBlocks + 1);
    // The type must be read before VoxelPlace overwrites the cell.
    const BlockTemplate& kind = BlockDef::Get(voxels.GetVoxel(cell).type().DefId);
    voxels.VoxelPlace(cell, kind.buildDefinition, /*refresh=*/true, /*refreshWater=*/false);
    return true;
}

void OfferDemolition(Vector3i cell) {
    // The building is looked up when the question is asked, and the answer acts on that one. If
    // none was found, "Yes" removes nothing.
    const auto demolish = Bind(BuildingManager::Instance, [building = BuildingAt(cell)] {
        if (building) BuildingManager::Instance->Remove(building);
    });
    PopupManager::ShowPopup<UINotification>().SetNotification("Do you want to destroy this building?", "Yes", "No",
                                                              demolish, {}, true);
}

}  // namespace building_blocks
