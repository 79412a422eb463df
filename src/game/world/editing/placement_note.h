// A block or an egg that the player places is paid from the stock, which is a file of its own or the settings, and
// written into its world's column, another file. Before either is written the settings hold a note of the item, its
// count and what the cells that it may change held; the note is forgotten at the end of the frame. A game that ended
// before then has the item's count set at the next start of the world by whether the world changed: paid once if it
// did, not at all if it did not.
#pragma once

#include <initializer_list>

#include "game/world/voxel/vector3i.h"

class Item;

namespace placement_note {

// Commits the settings. A cell named twice counts once. Nothing is noted during a visit, whose world is not kept.
void Note(const Item& item, std::initializer_list<Vector3i> cells);
void Forget();
// Once the world is ready, and before the next note.
void Settle();

}  // namespace placement_note
