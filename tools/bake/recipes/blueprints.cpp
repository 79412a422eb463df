// NAME.blueprint becomes NAME.volume, the packed blocks of a building:
//
//     block S StoneBricks      # a sign, and the name of a block in blocks/table.csv; "." is an empty cell
//     layer 2                  # from the bottom up, so many times
//         SSS                  # x runs to the right, and the last row is the front (z = 0)
//         S.S
#include <algorithm>
#include <map>

#include "bake/core/recipe.h"
#include "base/bytes.h"
#include "base/table.h"

namespace bake {
namespace {

constexpr const char* kBlockTable = "blocks/table.csv";

struct Volume {
    std::map<char, int> legend;
    std::map<int, std::vector<Int3>> cellsById;
    Int3 size;
};

int IdOf(const std::vector<TableRow>& blocks, const Field& name) {
    const auto found =
        std::ranges::find_if(blocks, [&](const TableRow& row) { return row.Text("name") == name.Text(); });
    if (found == blocks.end()) name.Fail("there is no block " + name.Text());
    return found->Int("id");
}

void AddLayer(Volume& volume, const Line& layer) {
    const int depth = static_cast<int>(layer.children.size());
    for (int z = 0; z < depth; ++z) {
        const Line& row = layer.children[depth - 1 - z];
        const int width = static_cast<int>(row.text.size());
        for (int x = 0; x < width; ++x) {
            if (row.text[x] == '.') continue;
            if (!volume.legend.contains(row.text[x])) row.Fail(fmt::format("'{}' stands for no block", row.text[x]));
            volume.cellsById[volume.legend[row.text[x]]].emplace_back(x, volume.size.y, z);
        }
        volume.size = glm::max(volume.size, Int3(width, 0, depth));
    }
    if (++volume.size.y > UINT8_MAX || std::max(volume.size.x, depth) > UINT8_MAX) layer.Fail("it is too large");
}

std::string Pack(const Volume& volume) {
    ByteWriter writer;
    const auto writeCell = [&](Int3 cell) {
        for (int axis = 0; axis < 3; ++axis) writer.Write<uint8_t>(cell[axis]);
    };
    writeCell(volume.size);
    writer.Write<int16_t>(volume.cellsById.size());
    for (const auto& [id, cells] : volume.cellsById) {
        writer.Write<int16_t>(id);
        writer.Write<int32_t>(cells.size());
        std::ranges::for_each(cells, writeCell);
    }
    return AsText(writer.Written());
}

void BakeBlueprint(Job& job) {
    const std::vector<TableRow> blocks = TableRow::ParseAll(job.Read(kBlockTable), kBlockTable);
    Volume volume;
    for (const Line& line : job.ReadLines(job.Source())) {
        if (line.Keyword() == "block") {
            volume.legend[line[1].Text()[0]] = IdOf(blocks, line[2]);
        } else if (line.Keyword() == "layer") {
            for (int left = line[1].Integer(1); left > 0; --left) AddLayer(volume, line);
        } else {
            line.Fail("expected 'block' or 'layer'");
        }
    }
    job.Write(WithExtension(job.Source(), ".volume"), Pack(volume));
}

const RecipeRegistration kBlueprints({.extensions = {".blueprint"}, .bake = BakeBlueprint});

}  // namespace
}  // namespace bake
