// The block tiles of all *.tiles files. A tile is painted when it is first asked for, so any tile can build on any
// other.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/core/job.h"
#include "bake/paint/brush.h"

namespace bake {

class TileSet {
public:
    // Reads nothing until it is used, so that only jobs that use tiles depend on them.
    explicit TileSet(Job& job) : job_(job) {}

    // The names in the order written. Those of one list must stay side by side in the atlas.
    const std::vector<std::vector<std::string>>& Runs();
    const Bitmap& Picture(const std::string& name);
    const std::string& FileOf(const std::string& name) const { return tiles_.at(name).line.file; }
    // Fails at the asking line when there is no such tile.
    const TileLookup& Lookup() const { return lookup_; }

private:
    struct Tile {
        Line line;
        std::shared_ptr<const Palette> palette;
        Bitmap picture;
        bool isBeingPainted = false;
    };

    void Load();
    void AddRun(const Line& line, const std::shared_ptr<const Palette>& palette);
    const Bitmap& Find(const Field& name);

    Job& job_;
    bool isLoaded_ = false;
    std::map<std::string, Tile> tiles_;
    std::vector<std::vector<std::string>> runs_;
    TileLookup lookup_ = [this](const Field& name) -> const Bitmap& { return Find(name); };
};

inline constexpr int kTilesPerRow = 32;

}  // namespace bake
