/*
 * Builds a Structure from text lines by recursion. Build walks a list of lines, Draw makes the
 * part that one line describes, and AddCopies lays that part into the whole once per repeat and
 * mirror image. Files and named structures share one map, which fills up while lines are read, so
 * a structure has to be defined before the line that places it.
 */
#include "bake/structures/structure_reader.h"

#include "bake/core/expand.h"
#include "bake/structures/shapes.h"

namespace bake {
namespace {

constexpr std::string_view kCopyOptions = "repeat step mirror cover over";

struct Facing {
    std::string_view name;
    int turns;
};
constexpr Facing kFacings[] = {{"-z", 0}, {"-x", 1}, {"+z", 2}, {"+x", 3}};

struct Symmetry {
    std::string_view name;
    std::vector<Placement> images;
};
const Symmetry kSymmetries[] = {
    {"none", {{}}},
    {"x", {{}, {.mirrorX = true}}},
    {"z", {{}, {.mirrorZ = true}}},
    {"xz", {{}, {.mirrorX = true}, {.mirrorZ = true}, {.mirrorX = true, .mirrorZ = true}}},
    {"around", {{}, {.turns = 1}, {.turns = 2}, {.turns = 3}}},
};

int TurnsOf(const Line& line) { return line["facing"].Or("-z").Among(kFacings).turns; }

Structure Place(const Structure& part, const Field& corner, const Line& line) {
    line.AllowOptions(fmt::format("facing {}", kCopyOptions));
    return part.Placed({.offset = CellOf(corner),
                        .turns = TurnsOf(line),
                        .mirrorX = line.HasFlag("flipped"),
                        .footprint = part.footprint});
}

Structure MarkOf(const Line& line) {
    Structure::Mark mark{.source = &line, .turns = TurnsOf(line)};
    // Word 1 is the kind of mark, so its cells start at word 2 and run to the first missing word.
    for (int word = 2; line[word]; ++word) mark.cells.push_back(CellOf(line[word]));
    return {.marks = {mark}};
}

}  // namespace

const Structure& StructureReader::Read(const std::string& path) {
    // Marks point at their lines, so the lines have to stay put. A deque doesn't move its elements
    // when a nested Read appends another file.
    if (!named_.contains(path)) named_[path] = Build(sources_.emplace_back(ReadExpanded(job_, path)));
    return named_[path];
}

Structure StructureReader::Build(const std::vector<Line>& lines) {
    Structure whole;
    for (const Line& line : lines) {
        if (line.Keyword() == "color") continue;  // of the plan that all art shares
        if (line.Keyword() == "size") {
            // AddCopies hands this footprint to the mirror images, so the size must come before
            // the lines that use mirror.
            whole.footprint = line[1].Pair();
        } else if (line.Keyword() == "structure") {
            // This draws nothing. A later structure of the same name replaces this one for the
            // lines after it.
            named_[line[1].Text()] = Build(line.children);
        } else {
            AddCopies(whole, Draw(line), line);
        }
    }
    return whole;
}

Structure StructureReader::Draw(const Line& line) {
    if (line.Keyword() == "place") return Place(Find(line[1]), line[2], line);
    if (line.Keyword() == "group") return Place(Build(line.children), line[1], line);
    if (line.Keyword() == "mark") return MarkOf(line);
    return DrawShape(line, kinds_, kCopyOptions);
}

const Structure& StructureReader::Find(const Field& name) {
    // Known names come first, which covers files that were read before. Only an unknown name is
    // tried as a file.
    if (const auto found = named_.find(name.Text()); found != named_.end()) return found->second;
    if (!name.Text().ends_with(".blueprint") || !job_.Exists(name.Text())) {
        name.Fail(fmt::format("there is no structure '{}'", name.Text()));
    }
    return Read(name.Text());
}

void StructureReader::AddCopies(Structure& whole, const Structure& part, const Line& line) const {
    const Int3 counts = CellOf(line["repeat"].Or("1")), step = CellOf(line["step"].Or("0"));
    if (glm::any(glm::lessThan(counts, Int3(1)))) return;
    ForEachCell({}, counts - 1, [&](Int3 index) {
        // With counts 3,1,1 and step 4,0,0 the copies start at x 0, 4 and 8. Mirroring comes after
        // the offset, so it reflects the whole row and not each copy in its place.
        const Structure copy = part.Placed({.offset = index * step});
        for (Placement image : line["mirror"].Or("none").Among(kSymmetries).images) {
            image.footprint = whole.footprint;
            AddCopy(whole, copy.Placed(image), line);
        }
    });
}

void StructureReader::AddCopy(Structure& whole, Structure copy, const Line& line) const {
    const float cover = line["cover"].Number(1);
    const std::optional<Block> over = line["over"] ? std::optional(kinds_.Parse(line["over"])) : std::nullopt;
    // With over, a cell stays only where the whole already holds that kind of block. The whole
    // then includes the earlier copies of this same line.
    std::erase_if(copy.cells, [&](const auto& cell) {
        constexpr int kCoverSeed = 1;
        return ChanceAt(cell.first, kCoverSeed) >= cover || (over && whole.At(cell.first).kind != over->kind);
    });
    whole.Add(copy);
}

}  // namespace bake
