// A tool for authors of blueprints: it captures, clears or fills a box of the live world. The game does not use it.
#pragma once

#include "base/bytes.h"
#include "base/geometry.h"

class SaveNewBuilding {
public:
    // The work leaves out its top and bottom layer, and includes the cells at its far faces.
    static inline Bounds bounds;

    // The packed volume that VoxUtils::LoadFastVolume reads. Throws std::length_error for a side above 255 cells.
    static Bytes SaveBuilding();
    static void VoxelDestroyInBounds();
    // Fills the empty cells above the lowest layer with the block in the player's hand.
    static void VoxelPlaceInBounds();
};
