// Blocks in space: a lamp post, a cottage or a whole town. Its front is its low-z side.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "bake/structures/block_kinds.h"

namespace bake {

// Where a structure goes. It is mirrored and turned within its footprint, whose low corner then moves to `offset`.
struct Placement {
    Int3 offset;
    int turns = 0;  // quarters, to the right
    bool mirrorX = false;
    bool mirrorZ = false;
    Int2 footprint{1};

    Int3 Move(Int3 cell) const;
    int Turn(int quarters) const;
};

struct Structure {
    struct Cell {
        Block block;
        const Line* source = nullptr;
    };

    // Something other than blocks that moves with them, such as where a chest appears.
    struct Mark {
        const Line* source = nullptr;
        std::vector<Int3> cells;
        int turns = 0;
    };

    struct BottomUp {
        bool operator()(Int3 a, Int3 b) const { return std::tie(a.y, a.z, a.x) < std::tie(b.y, b.z, b.x); }
    };

    std::map<Int3, Cell, BottomUp> cells;  // air among them clears what the structure is put over
    std::vector<Mark> marks;
    Int2 footprint{1};

    Block At(Int3 cell) const;
    Structure Placed(const Placement& placement) const;
    // Its cells win over those that are here.
    void Add(const Structure& other);
};

// Visits the cells of the box between two corners, which are both in it.
void ForEachCell(Int3 corner, Int3 opposite, auto visit) {
    const Int3 low = glm::min(corner, opposite), high = glm::max(corner, opposite);
    for (int y = low.y; y <= high.y; ++y) {
        for (int z = low.z; z <= high.z; ++z) {
            for (int x = low.x; x <= high.x; ++x) visit(Int3(x, y, z));
        }
    }
}

// "x,y,z", rounded down.
inline Int3 CellOf(const Field& field) { return glm::floor(field.Triple()); }

}  // namespace bake
