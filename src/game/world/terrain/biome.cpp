/*
 * Looks up blocks by name for the ground and its plants, and reads tree models from drawings in
 * text.
 */
#include "game/world/terrain/biome.h"

#include "base/text.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr std::string_view kLegendMark = " = ";

std::vector<std::string> LayersOf(const std::string& row) {
    std::vector<std::string> layers = Split(row, ' ');
    std::erase(layers, "");
    return layers;
}

}  // namespace

const VoxelDefinition* BlockName::Find() const {
    // Only a block that was found is remembered; after a miss the next call asks again.
    if (!found_ && !name_.empty()) found_ = VantrelEnvironment::instance->GetVoxelDefinition(name_ + "Normal");
    return found_.Get();
}

TreeModel TreeModel::Parse(std::string_view text) {
    TreeModel tree;
    std::string legend;
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : SplitLines(text)) {
        // The mark must follow exactly one character. Its place in the legend equals the index of
        // its block, so both grow together.
        if (line.find(kLegendMark) == 1) {
            legend += line.front();
            tree.blocks.emplace_back(line.substr(1 + kLegendMark.size()));
        } else if (!line.empty()) {
            rows.push_back(LayersOf(line));
        }
    }
    const int depth = std::ssize(rows);
    for (int z = 0; z < depth; ++z) {
        for (int y = 0; const std::string& cells : rows[z]) {
            const int width = std::ssize(cells);
            for (int x = 0; x < width; ++x) {
                const size_t block = legend.find(cells[x]);
                // Centres the model: in a row 5 wide x runs from -2 to 2, and of 5 rows the first
                // gets z 2.
                if (block != legend.npos) tree.bits.push_back({{x - width / 2, y, depth / 2 - z}, int(block)});
            }
            ++y;
        }
    }
    return tree;
}
