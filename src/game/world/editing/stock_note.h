// A block, an egg or a prop that the player places or picks up moves between the stock, which is a file of its own or
// the settings, and its world's column, another file; an animal set down moves into the list of kept animals. Before
// either is written the settings hold a note of the item, its count, what the move does to that count and what the
// cells that it changes held, or how many animals were kept; the note is forgotten at the end of the frame. A game that
// ended before then has the item's count set at the next start of the world by whether the world changed: moved once
// if it did, not at all if it did not.
#pragma once

#include <initializer_list>

#include "game/world/voxel/vector3i.h"

class Item;

namespace stock_note {

// Commits the settings. `change` is what the count gains by the move: -1 for a placement, 1 for a pick-up. A cell
// named twice counts once. Nothing is noted during a visit, whose world is not kept.
void Note(const Item& item, int change, std::initializer_list<Vector3i> cells);
// An animal from the stock, which joins the kept ones.
void NoteAnimal(const Item& item);
void Forget();
// Before the next note, and once the world is ready or its animals have been read: a note waits for the one that it
// needs, and animals for their list to be read before any egg hatches.
void Settle();

}  // namespace stock_note
