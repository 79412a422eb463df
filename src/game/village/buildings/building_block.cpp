#include "game/village/buildings/building_block.h"

#include "engine/scene/object.h"
#include "game/startup/session/sdk_manager.h"
#include "game/village/buildings/building_manager.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/block_template.h"
#include "game/world/editing/interact_able.h"

void BuildingBlock::AtCreation() {
    object.GetOrAdd<InteractAble>().ClickAction.Add(this, [this](Object&, Vec3) {
        Build();
        return false;
    });
}

void BuildingBlock::Build() const {
    if (!SDKManager::Instance->checkConnection()) return;
    const Vector3i cell = Vector3i::Floor(object.Position());
    // It sounds as a block put by hand does.
    if (const int built = BuildingManager::Instance->PlaceBuildingBlock(cell, BuildingManager::Instance->Find(cell))) {
        BlockDef::Get(built).PlayPutSound();
    }
}
