// Looks down a column for the ground, a cell at a time, and sidesteps the crowns of trees.
#pragma once

#include "game/world/voxel/vector3i.h"

class GroundSearch {
public:
    // Where it has got to. In the end that is the ground, or y -1 where there is none.
    Vector3i cell;

    explicit GroundSearch(Vector2i column);

    bool IsOver() const { return isFound_ || cell.y < 0; }
    bool IsFound() const { return isFound_; }
    // Leaves send it towards lower x, or else towards lower z.
    void Step(bool sidestepsAlongX);

private:
    int sidestep_ = 4;
    bool isFound_ = false;
};
