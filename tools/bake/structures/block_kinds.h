// The blocks that structures are made of, by their names in the block tables.
#pragma once

#include <map>
#include <string>

#include "bake/core/job.h"

namespace bake {

struct BlockKind {
    std::string name;
    int id = 0;
    bool turns = false;                 // it has a front, and an id for each of its four turns
    bool isObject = false;              // a scene object stands in its cell
    const BlockKind* slab = nullptr;    // its half-height form
    const BlockKind* stairs = nullptr;  // before they are turned, they rise to -z
};

struct Block {
    const BlockKind* kind = nullptr;  // none for air
    int variant = 0;                  // quarter turns, or 1 for the upper form of a slab

    int Id() const { return kind ? kind->id + variant : 0; }
};

class BlockKinds {
public:
    explicit BlockKinds(Job& job);
    BlockKinds(const BlockKinds&) = delete;

    // "Bricks", "air", "Door>1" after a quarter turn to the right, or "PlankSlab^" in the upper half of its cell.
    Block Parse(const Field& text) const;

private:
    void ReadCubes(Job& job);
    void ReadPlants(Job& job, const std::string& prefix);

    std::map<std::string, BlockKind> byName_;
};

}  // namespace bake
