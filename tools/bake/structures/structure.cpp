/*
 * Moves, turns and merges structures cell by cell, with Placed making a changed copy and Add
 * writing one structure over another.
 */
#include "bake/structures/structure.h"

namespace bake {

Int3 Placement::Move(Int3 cell) const {
    Int2 last = footprint - 1;
    if (mirrorX) cell.x = last.x - cell.x;
    if (mirrorZ) cell.z = last.y - cell.z;
    for (int left = turns; left > 0; --left) {
        // The turn swaps the sides of the footprint, so `last` has to follow: with 3 by 2 cells,
        // 0,0,0 goes to 0,0,2 and then to 2,0,1.
        cell = {cell.z, cell.y, last.x - cell.x};
        std::swap(last.x, last.y);
    }
    return cell + offset;
}

int Placement::Turn(int quarters) const {
    if (mirrorX) quarters = -quarters;
    if (mirrorZ) quarters = 2 - quarters;
    return (quarters + turns) & 3;
}

Block Structure::At(Int3 cell) const {
    const auto found = cells.find(cell);
    return found == cells.end() ? Block() : found->second.block;
}

Structure Structure::Placed(const Placement& placement) const {
    Structure placed{.marks = marks};
    for (auto [position, cell] : cells) {
        // Only for kinds that turn, because the variant of a slab tells its upper form.
        if (cell.block.kind && cell.block.kind->turns) cell.block.variant = placement.Turn(cell.block.variant);
        placed.cells[placement.Move(position)] = cell;
    }
    for (Mark& mark : placed.marks) {
        for (Int3& cell : mark.cells) cell = placement.Move(cell);
        mark.turns = placement.Turn(mark.turns);
    }
    return placed;
}

void Structure::Add(const Structure& other) {
    for (const auto& [position, cell] : other.cells) cells[position] = cell;
    marks.insert(marks.end(), other.marks.begin(), other.marks.end());
}

}  // namespace bake
