/*
 * Builds the catalogue of blocks from the job's tables and looks up written block names in it. The
 * constructor reads the cubes, then the two sets of plants, and links the stairs last. The links
 * are plain pointers into byName_, which hold because a map does not move its entries.
 */
#include "bake/structures/block_kinds.h"

#include <algorithm>

#include "base/table.h"

namespace bake {
namespace {

constexpr int kTurningCube = 6, kTurningFlatCube = 9;  // render types

std::vector<TableRow> ReadTable(Job& job, const std::string& path) { return TableRow::ParseAll(job.Read(path), path); }

}  // namespace

BlockKinds::BlockKinds(Job& job) {
    ReadCubes(job);
    ReadPlants(job, "blocks/special_");
    ReadPlants(job, "blocks/");
    // Only after all tables are read, because ReadPlants replaces an entry of the same name as a
    // whole, links included.
    for (auto& [name, kind] : byName_) {
        if (const auto stairs = byName_.find(name + "Stairs"); stairs != byName_.end()) kind.stairs = &stairs->second;
    }
}

void BlockKinds::ReadCubes(Job& job) {
    std::map<int, BlockKind*> byId;
    for (const TableRow& row : ReadTable(job, "blocks/table.csv")) {
        const int type = row.Int("renderType");
        BlockKind& kind = byName_[row.Text("name")];
        kind = {
            .name = row.Text("name"), .id = row.Int("id"), .turns = type == kTurningCube || type == kTurningFlatCube};
        byId[kind.id] = &kind;
        // The row of a slab gives the id of its whole block, which must stand further up in the
        // table to be found here.
        if (const auto whole = byId.find(row.Int("replacedBy")); whole != byId.end()) whole->second->slab = &kind;
    }
}

void BlockKinds::ReadPlants(Job& job, const std::string& prefix) {
    const std::vector<TableRow> models = ReadTable(job, prefix + "models.csv");
    for (const TableRow& row : ReadTable(job, prefix + "plants.csv")) {
        const auto isItsMesh = [&](const TableRow& model) {
            // Models of type "Other" belong to a plant by name, the rest by its state. A plant
            // without a mesh among them is an object.
            const bool belongs = model.Text("type") == "Other" ? model.Text("name") == row.Text("name")
                                                               : model.Text("type") == row.Text("state");
            return belongs && model.Text("kind") == "mesh";
        };
        byName_[row.Text("name")] = {.name = row.Text("name"),
                                     .id = row.Int("id"),
                                     .turns = row.Text("autoRotate") == "yes",
                                     .isObject = std::ranges::none_of(models, isItsMesh)};
    }
}

Block BlockKinds::Parse(const Field& text) const {
    const std::string written = text.Text();
    if (written == "air") return {};
    const size_t suffix = written.find_first_of(">^");
    const auto found = byName_.find(written.substr(0, suffix));
    if (found == byName_.end()) text.Fail(fmt::format("there is no block '{}'", written));

    const BlockKind& kind = found->second;
    if (suffix == written.npos) return {&kind};
    // The mask keeps turns in 0 to 3: "Door>5" is the same as "Door>1", and -1 becomes 3. For a
    // block that does not turn, the number is not read.
    if (written[suffix] == '>') return {&kind, kind.turns ? text.With(written.substr(suffix + 1)).Integer() & 3 : 0};
    // A slab does not know that it is one, so this looks for a kind that names it as its slab.
    if (std::ranges::none_of(byName_, [&](auto& other) { return other.second.slab == &kind; })) {
        text.Fail(kind.name + " is no slab");
    }
    return {&kind, 1};
}

}  // namespace bake
