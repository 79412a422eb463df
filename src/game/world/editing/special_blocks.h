// Blocks that answer a tap themselves: letters, notes, melodies and teleports. What they show is in their flags.
#pragma once

#include "game/world/voxel/vector3i.h"

namespace special_blocks {

// False for any other block, against which the player builds.
bool IsClickOnly(Vector3i cell);
// Plays a note block's note, or the longest line of notes and rests that leads away from a melody block. False for
// any other block.
bool Play(Vector3i cell);

}  // namespace special_blocks
