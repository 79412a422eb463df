/*
 * Makes its object tappable: a tap, given a connection, turns the object's position into a cell
 * and has the manager build the block there.
 */
#include "game/village/buildings/building_block.h"

#include "engine/scene/object.h"
#include "game/startup/session/sdk_manager.h"
#include "game/village/buildings/building_manager.h"
#include "game/world/editing/interact_able.h"

void BuildingBlock::AtCreation() {
    object.GetOrAdd<InteractAble>().ClickAction.Add(this, [this](Object&, Vec3) {
        Build();
        return false;
    });
}

void BuildingBlock::Build() const {
    if (!SDKManager::Instance->checkConnection()) return;
    // Building the block plays its put sound.
    const Vector3i cell = Vector3i::Floor(object.Position());
    // Find may give null, which is passed on.
    BuildingManager::Instance->PlaceBuildingBlock(cell, BuildingManager::Instance->Find(cell));
}
