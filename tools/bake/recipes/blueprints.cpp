// NAME.blueprint, a structure as docs/town.md describes, becomes NAME.volume: the packed blocks of a building that the
// player can put up. A blueprint that could not be built to its last block is refused.

#include <algorithm>
#include <map>
#include <set>

#include "bake/core/recipe.h"
#include "bake/structures/structure_reader.h"
#include "base/bytes.h"

namespace bake {
namespace {

constexpr int kFirstBoughtBlock = 545;
// Both ends of each range count.
constexpr std::pair<int, int> kScarceBlocks[] = {{105, 182}, {219, 221}, {473, 473}};
constexpr int kWater = 253, kLava = 254;

void CheckBlock(const BlockKind& kind, const Line& source) {
    const auto holdsIt = [&](auto range) { return kind.id >= range.first && kind.id <= range.second; };
    if (kind.id >= kFirstBoughtBlock || std::ranges::any_of(kScarceBlocks, holdsIt)) {
        source.Fail(fmt::format("the stock holds too little {}", kind.name));
    }
    if (kind.isObject || kind.id == kWater || kind.id == kLava) source.Fail("a tap cannot build " + kind.name);
    if (kind.turns) source.Fail(kind.name + " has a front, which would not turn with the building");
}

// A site grows from its bottom layer into the cells round each block that is built.
void CheckConnected(const Structure& building) {
    // Floods outward from every block at y 0, with `reached` as both the result and the queue.
    // Blocks that touch only by a corner connect too, and a building with nothing at y 0 fails.
    std::set<Int3, Structure::BottomUp> unreached;
    std::vector<Int3> reached;
    for (const auto& [position, cell] : building.cells) {
        position.y == 0 ? reached.push_back(position) : void(unreached.insert(position));
    }
    for (size_t next = 0; next < reached.size(); ++next) {
        ForEachCell(reached[next] - 1, reached[next] + 1, [&](Int3 neighbour) {
            // Erasing succeeds once for each cell, so none is queued twice and the search ends.
            if (unreached.erase(neighbour)) reached.push_back(neighbour);
        });
    }
    if (unreached.empty()) return;
    const Int3 at = *unreached.begin();
    building.cells.at(at).source->Fail(fmt::format("{},{},{} does not connect to the bottom layer", at.x, at.y, at.z));
}

void Check(const Structure& building) {
    for (int count = 0; const auto& [position, cell] : building.cells) {
        // Pack writes each coordinate as a byte, and also the size, which is one more than the
        // highest coordinate, so 254 is the last that fits.
        if (glm::clamp(position, 0, UINT8_MAX - 1) != position) {
            cell.source->Fail(fmt::format("{},{},{} lies outside the blueprint", position.x, position.y, position.z));
        }
        // This also bounds the number of different ids, which Pack writes in 16 bits.
        if (++count > INT16_MAX) cell.source->Fail("the blueprint has too many blocks");
        CheckBlock(*cell.block.kind, *cell.source);
    }
    CheckConnected(building);
}

// Groups the cells by id, so that an id is written once and not with every cell. First come the
// size in three bytes and the number of ids, then for each id its value, its cell count and three
// bytes a cell: two blocks of one id take 3 + 2 + 2 + 4 + 6 = 17 bytes.
std::string Pack(const Structure& building) {
    std::map<int, std::vector<Int3>> cellsById;
    Int3 size{};
    for (const auto& [position, cell] : building.cells) {
        cellsById[cell.block.Id()].push_back(position);
        // Measured from 0 and not from the lowest cell, so an empty margin on that side counts.
        size = glm::max(size, position + 1);
    }

    ByteWriter writer;
    const auto writeCell = [&](Int3 cell) {
        for (int axis = 0; axis < 3; ++axis) writer.Write<uint8_t>(cell[axis]);
    };
    writeCell(size);
    writer.Write<int16_t>(cellsById.size());
    for (const auto& [id, cells] : cellsById) {
        writer.Write<int16_t>(id);
        writer.Write<int32_t>(cells.size());
        std::ranges::for_each(cells, writeCell);
    }
    return AsText(writer.Written());
}

void BakeBlueprint(Job& job) {
    StructureReader reader(job);
    Structure building = reader.Read(job.Source());
    // Check looks into the kind of every cell, so cells without one must go first.
    std::erase_if(building.cells, [](const auto& cell) { return !cell.second.block.kind; });
    if (building.cells.empty()) throw SourceError(job.Source() + ":1: error: the blueprint has no blocks");
    Check(building);
    job.Write(WithExtension(job.Source(), ".volume"), Pack(building));
}

const RecipeRegistration kBlueprints({.extensions = {".blueprint"}, .bake = BakeBlueprint});

}  // namespace
}  // namespace bake
