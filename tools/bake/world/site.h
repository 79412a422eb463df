// The generated landscape, with structures stamped onto it, and the column files that store the difference. It runs the
// game's own world on the baked resources, so there is one at a time, on the main thread, and the data folder must hold
// no saved world.
#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/structures/structure.h"
#include "base/ref.h"

class VantrelEnvironment;
class VoxelDefinition;

namespace bake {

class Site {
public:
    Site();
    ~Site();
    Site(const Site&) = delete;

    // Its cells are the world's. Wild plants go where their ground is replaced.
    void Stamp(const Structure& structure);

    // The y of the generated ground's top block.
    int GroundHeight(int x, int z) const;
    bool IsEmpty(Int3 cell);
    bool IsPlant(Int3 cell);
    // Null for air.
    const VoxelDefinition* BlockAt(Int3 cell);

    // By name, such as "data27_37". They hold only the chunks that differ from generated ones.
    std::map<std::string, std::string> ColumnFiles() const;
    // Those of the columns that hold a cell of the box between these corners.
    std::map<std::string, std::string> ColumnFiles(Int3 low, Int3 high) const;

private:
    // Generates the cell's column and those round it, whose trees may reach into it.
    void Grow(Int3 cell);
    void Set(Int3 cell, int blockId);

    Ref<VantrelEnvironment> world_;
    std::set<std::pair<int, int>> grownColumns_;
};

}  // namespace bake
