// What happens to the block of a building when it is dug at or blown up.
#pragma once

#include "game/world/voxel/vector3i.h"

namespace building_blocks {

// Whether a building holds the cell. A block of one may be left without it, as a damaged record leaves them.
bool BelongsToBuilding(Vector3i cell);
// In an unfinished building it becomes a site block again. A finished one only loses it while houses may be edited.
// False when it stays. The caller saves the column.
bool TakeOut(Vector3i cell);
// Asks the player whether to tear down the whole building that the cell belongs to.
void OfferDemolition(Vector3i cell);

}  // namespace building_blocks
