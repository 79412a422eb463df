/*
 * Turns the lines of models files into sketches, and those into finished models. PathsIn reads a
 * file but only stores each model's line and palette; SketchOf builds the sketch at the first
 * request and keeps it. ModelBuilder does that work, running one statement after another on a tree
 * of nodes, and calls back into the library when one model is put into another. Build needs a path
 * that PathsIn or Locate has already made known.
 */
#include "bake/models/model_library.h"

#include <fmt/format.h>

#include "bake/core/expand.h"
#include "bake/models/box.h"

namespace bake {
namespace {

constexpr float kMetresPerUnit = 1.0f / kTileSize;

// What the line leaves out keeps its present value, so "in" can move a node without undoing its
// turn or scale.
void Pose(Sketch& node, const Line& line, const Field& position) {
    node.position = position.Triple(node.position);
    node.scale = line["scale"].Triple(node.scale);
    if (line["turn"]) node.rotation = FromEuler(line["turn"].Triple());
    if (line.HasFlag("hidden")) node.active = false;
}

// The word that holds a position, unless a flag stands there.
Field PositionIn(const Line& line) {
    // A third word such as "hidden" starts with a letter and is a flag; "0,4,0" or "-1,2,0" is a
    // position.
    bool isFlag = line[2] && std::isalpha(static_cast<unsigned char>(line[2].Text()[0]));
    return isFlag ? line["at"] : line[2];
}

}  // namespace

// Carries out the lines of one model.
class ModelBuilder {
public:
    ModelBuilder(ModelLibrary& library, std::string path, const Line& model, const Palette& palette)
        : library_(library),
          path_(std::move(path)),
          style_{{palette, library.tiles_.Lookup()}, model["detail"].Number(1)} {
        if (model["tile"]) style_.tile = std::make_shared<Bitmap>(library.tiles_.Lookup()(model["tile"]));
    }

    void Fill(Sketch& node, const std::vector<Line>& lines) {
        struct Statement {
            std::string_view name;
            void (ModelBuilder::*run)(Sketch&, const Line&);
        };
        static constexpr Statement kStatements[] = {
            {"box", &ModelBuilder::Box},   {"node", &ModelBuilder::Node}, {"in", &ModelBuilder::Reopen},
            {"drop", &ModelBuilder::Drop}, {"put", &ModelBuilder::Put},
        };
        // Lines run in the order written, so "in" and "drop" reach only nodes that earlier lines
        // have made.
        for (const Line& line : lines) (this->*line[0].Among(kStatements).run)(node, line);
    }

private:
    void Box(Sketch& node, const Line& line) {
        // Each box of a model gets its own seed, counted in building order; a box inserted above
        // shifts the seeds of those below.
        ++style_.paints.seed;
        AddBox(node, line, style_);
    }

    void Node(Sketch& parent, const Line& line) {
        line.AllowOptions("turn scale mirror");
        Adopt(parent, {.name = line[1].Text()}, line);
    }

    void Put(Sketch& parent, const Line& line) {
        line.AllowOptions("turn scale mirror as");
        std::string name = line[1].Text();
        // A bare name means a model in this model's folder, one with a slash a full path. The
        // library keeps its sketch, so changes are made to a copy.
        Sketch copy =
            library_.SketchOf(library_.Locate(line[1], name.find('/') == name.npos ? Beside(path_, name) : name));
        copy.name = line["as"].Text(copy.name);
        Adopt(parent, std::move(copy), line);
    }

    void Adopt(Sketch& parent, Sketch node, const Line& line) {
        Pose(node, line, PositionIn(line));
        // While the axes agree, the parent's boxes are passed on in the node's coordinates: one
        // from 0 to 4 in x runs from -1 to 3 for a node at 1. This comes before Fill so that nodes
        // further down inherit them too.
        if (node.rotation == Quat() && node.scale == Vec3(1)) {
            for (const Bounds& box : parent.boxes)
                node.boxes.push_back({box.min - node.position, box.max - node.position});
        }
        Fill(node, line.children);
        std::vector<Sketch> nodes{node};
        if (line["mirror"] || line.HasFlag("mirror")) {
            nodes.push_back(node.Reflected());
            nodes.back().name = line["mirror"].Text(nodes.back().name);
        }
        for (Sketch& child : nodes) {
            // The twin is checked after the original was added, so a mirrored "Ear", whose twin
            // has the same name, fails here. "put" may repeat a name.
            if (line.Keyword() == "node" && std::ranges::count(parent.children, child.name, &Sketch::name) > 0) {
                line.Fail(fmt::format(
                    "there is already a node '{}' here ('in' adds to one; 'mirror' needs a name that ends in L or R)",
                    child.name));
            }
            parent.children.push_back(std::move(child));
        }
    }

    // With "mirror", the node's twin becomes its reflection again.
    void Reopen(Sketch& scope, const Line& line) {
        line.AllowOptions("turn scale");
        for (const Field& name : line[1].Or("").List()) {
            Sketch& node = Named(scope, name);
            Pose(node, line, PositionIn(line));
            Fill(node, line.children);
            // The twin must exist already; its whole subtree is overwritten, along with changes
            // made to it alone.
            if (line.HasFlag("mirror")) Named(scope, name.With(TwinName(node.name))) = node.Reflected();
        }
    }

    void Drop(Sketch& scope, const Line& line) {
        for (const Field& name : line[1].Or("").List()) {
            if (!scope.Remove(name.Text())) FailToFind(name);
        }
    }

    // The reference points into a vector of children. It survives nodes being added beneath it,
    // but not growth of the vector that holds it.
    static Sketch& Named(Sketch& scope, const Field& name) {
        Sketch* node = scope.Find(name.Text());
        if (!node) FailToFind(name);
        return *node;
    }

    [[noreturn]] static void FailToFind(const Field& name) {
        name.Fail(fmt::format("no node is named '{}'", name.Text()));
    }

    ModelLibrary& library_;
    std::string path_;
    BoxStyle style_;
};

const std::vector<std::string>& ModelLibrary::PathsIn(const std::string& file) {
    if (!files_.contains(file)) {
        files_[file];
        std::vector<Line> lines = ReadExpanded(job_, file);
        Palette palette;
        palette.Learn(lines);
        for (Line& line : lines) Add(file, std::move(line), palette);
    }
    return files_[file];
}

void ModelLibrary::Add(const std::string& file, Line line, const Palette& palette) {
    if (line.Keyword() != "model") line.Fail("expected 'model' or 'color'");
    line.AllowOptions("from scale detail tile");
    if (line["from"]) {
        std::string basePath = Beside(file, line["from"].Text());
        if (std::ranges::count(files_[file], basePath) == 0) line.Fail("from= must name an earlier model of this file");
        const Line& base = entries_.at(basePath).line;
        // The base's lines go first, so that the model's own can reopen or drop its nodes. They
        // already include those of the base's own base.
        line.children.insert(line.children.begin(), base.children.begin(), base.children.end());
        line.options.insert(line.options.end(), base.options.begin(), base.options.end());
    }
    std::string path = Beside(file, line[1].Text());
    if (entries_.contains(path)) line.Fail(fmt::format("there is already a model '{}'", path));
    entries_[path] = {std::move(line), palette};
    files_[file].push_back(path);
}

std::vector<std::string> ModelLibrary::NamesIn(const Field& file) {
    if (!job_.Exists(file.Text())) file.Fail(fmt::format("there is no file '{}'", file.Text()));
    std::vector<std::string> names;
    for (const std::string& path : PathsIn(file.Text())) names.push_back(entries_.at(path).line[1].Text());
    return names;
}

std::string ModelLibrary::Locate(const Field& asker, const std::string& path) {
    if (entries_.contains(path)) return path;
    for (const std::string& file : job_.List(std::filesystem::path(path).parent_path(), ".models")) {
        if (std::ranges::count(PathsIn(file), path) > 0) return path;
    }
    asker.Fail(fmt::format("there is no model '{}'", path));
}

const Sketch& ModelLibrary::SketchOf(const std::string& path) {
    // Building may read more files and add entries; std::map keeps this reference valid.
    Entry& entry = entries_.at(path);
    if (entry.sketch) return *entry.sketch;
    // Without a sketch but already being built, the entry was reached through its own "put" lines,
    // directly or by way of another model.
    if (std::exchange(entry.isBeingBuilt, true)) entry.line.Fail("the model is put into itself");
    std::vector<Line> lines = entry.line.children;
    entry.palette.Learn(lines);
    Sketch root{.name = entry.line[1].Text()};
    ModelBuilder(*this, path, entry.line, entry.palette).Fill(root, lines);
    return *(entry.sketch = std::make_unique<Sketch>(std::move(root)));
}

ModelData ModelLibrary::Build(const std::string& path) {
    // A model's own scale counts only here; "put" copies the sketch without it.
    const Line& line = entries_.at(path).line;
    return Finish(SketchOf(path), kMetresPerUnit * line["scale"].Number(1), line.HasFlag("skin"));
}

}  // namespace bake
