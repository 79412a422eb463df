/*
 * Runs one check per flag, in a routine that first waits for the world to be initialized and then
 * compares the flag's cell with the player's save point.
 */
#include "game/world/props/flag_savepoint_scr.h"

#include "base/log.h"
#include "engine/scene/object.h"
#include "game/creatures/player/player.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"

Routine FlagSavepointScr::RemoveIfStale() {
    // While visiting, the flags stay as they are.
    if (BlockWorld::IsVisiting() || !Player::Instance) co_return;
    while (!BlockWorld::initialized) co_await Seconds(0.3f);

    const Vector3i cell = Vector3i::Floor(object.Position());
    if (cell == Player::Instance->postSavePoint) co_return;
    VantrelEnvironment::instance->VoxelDestroy(cell);
    // Saved at once, so that the removal lasts.
    BlockWorld::SaveColumnOf(cell);
}

void FlagSavepointScr::AtDisable() { Log::Info("test FlagSavepointScr OnDisable"); }
