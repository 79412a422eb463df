// The box models of the *.models files, built when they are first asked for. A model's path is the folder of its file
// and its name: "models/pig".
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bake/core/job.h"
#include "bake/models/sketch.h"
#include "bake/tiles/tile_set.h"

namespace bake {

class ModelLibrary {
public:
    ModelLibrary(Job& job, TileSet& tiles) : job_(job), tiles_(tiles) {}

    // The paths of a file's models, in the order written.
    const std::vector<std::string>& PathsIn(const std::string& file);
    // Of a model whose file has been read.
    ModelData Build(const std::string& path);

    // These fail at the asking line when there is no such file or model.
    std::vector<std::string> NamesIn(const Field& file);
    ModelData Find(const Field& path) { return Build(Locate(path, path.Text())); }

private:
    friend class ModelBuilder;

    struct Entry {
        Line line;  // with the lines of the model that it is made from before its own
        Palette palette;
        std::unique_ptr<Sketch> sketch;
        bool isBeingBuilt = false;
    };

    void Add(const std::string& file, Line line, const Palette& palette);
    std::string Locate(const Field& asker, const std::string& path);
    const Sketch& SketchOf(const std::string& path);

    Job& job_;
    TileSet& tiles_;
    std::map<std::string, std::vector<std::string>> files_;
    std::map<std::string, Entry> entries_;
};

}  // namespace bake
