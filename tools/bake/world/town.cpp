/*
 * Bakes a plan into tables and column files. The plan is read and checked, laid over the paving of
 * its streets, written out as tables made from its marks, and then stamped onto the landscape. The
 * open ground is checked last, because that needs the generated terrain and the structures
 * together. Marks and cells point at lines that the reader owns, so the reader has to live through
 * all of this.
 */
#include "bake/world/town.h"

#include <algorithm>

#include "bake/structures/structure_reader.h"
#include "bake/world/site.h"
#include "bake/world/streets.h"

namespace bake {
namespace {

using Mark = Structure::Mark;

constexpr int kCeiling = 80;
constexpr int kCityHeight = 132;
constexpr int kBoardHeight = 2;  // of its anchor, above where it stands
constexpr std::string_view kMarkKinds[] = {"streets", "house", "spot", "board", "lawn", "bare", "post"};
// TNT would go off as it loads; the others stand for something that a player has done.
constexpr std::pair<int, int> kForbiddenBlocks[] = {{373, 373}, {385, 389}, {441, 441}, {473, 473}};

// The marks are copies, but their source still points at the line in the reader. A wrong number of
// cells fails at that line, so callers can index the cells without checking.
std::vector<Mark> MarksOf(const Structure& town, std::string_view kind, size_t cellCount) {
    std::vector<Mark> marks;
    for (const Mark& mark : town.marks) {
        if ((*mark.source)[1].Text() != kind) continue;
        if (mark.cells.size() != cellCount) mark.source->Fail(fmt::format("expected {} cells", cellCount));
        marks.push_back(mark);
    }
    return marks;
}

void CheckSources(const Structure& town) {
    for (const Mark& mark : town.marks) {
        // MarksOf passes over kinds that it isn't asked for, so a misspelt mark would vanish
        // without a word if it weren't caught here.
        if (!std::ranges::count(kMarkKinds, (*mark.source)[1].Text())) mark.source->Fail("there is no such mark");
    }
    for (const auto& [position, cell] : town.cells) {
        // Both ends of a range are included.
        const auto holdsIt = [id = cell.block.Id()](auto range) { return id >= range.first && id <= range.second; };
        if (std::ranges::any_of(kForbiddenBlocks, holdsIt)) cell.source->Fail("a new world may not hold this block");
        // Allowed are y 1 to 79.
        if (position.y < 1 || position.y >= kCeiling)
            cell.source->Fail(fmt::format("y {} is out of range", position.y));
    }
}

// A lawn is level, with nothing but flowers on it. Bare ground has not even those.
void CheckOpenGround(const Mark& mark, bool allowsPlants, const Structure& town, Site& site) {
    const int ground = mark.cells[0].y;
    ForEachCell(mark.cells[0], {mark.cells[1].x, kCeiling, mark.cells[1].z}, [&](Int3 cell) {
        // A plant at ground level counts as open even for bare ground, so that it fails there: the
        // ground has to be a real block. With the ground at y 20, a flower at 21 passes on a lawn
        // and fails on bare ground, while a missing block at 20 fails on both.
        const bool isOpen = site.IsEmpty(cell) || (site.IsPlant(cell) && (allowsPlants || cell.y == ground));
        if (isOpen == (cell.y > ground)) return;
        const auto culprit = town.cells.find(cell);
        // The blame goes to the line that set the cell, or to the mark itself when the landscape
        // put it there.
        const Line& source = culprit == town.cells.end() ? *mark.source : *culprit->second.source;
        source.Fail(fmt::format("{},{},{} spoils the open ground of {}:{}", cell.x, cell.y, cell.z, mark.source->file,
                                mark.source->number));
    });
}

// "x,y,z,sizeX,sizeY,sizeZ": the middle and the size of the box that holds both cells.
std::string BoxText(Int3 corner, Int3 opposite) {
    // A cell reaches one further than its coordinate, hence the 1. Corners at 2 and 5 cover 2 to
    // 6, which gives the middle 4 and the size 4. The order of the corners doesn't matter.
    const Vec3 middle = Vec3(corner + opposite + 1) / 2.0f;
    const Int3 size = glm::abs(opposite - corner) + 1;
    return fmt::format("{},{},{},{},{},{}", middle.x, middle.y, middle.z, size.x, size.y, size.z);
}

// The middle of a cell's floor.
std::string PointText(Int3 cell) { return fmt::format("{},{},{}", cell.x + 0.5f, cell.y, cell.z + 0.5f); }

std::string Houses(const Structure& town, Int3 cityLow, Int3 cityHigh, int floor) {
    std::string table = "name,price,currency,x,y,z,sizeX,sizeY,sizeZ,buyX,buyY,buyZ\n";
    // The first two cells are opposite corners of the house in any order, and the third is where
    // it is bought.
    for (const Mark& house : MarksOf(town, "house", 3)) {
        const Line& line = *house.source;
        const Int3 low = glm::min(house.cells[0], house.cells[1]), high = glm::max(house.cells[0], house.cells[1]);
        // On any axis where the house sticks out, clamping to the city changes its corner.
        if (glm::max(low, cityLow) != low || glm::min(high, cityHigh) != high) line.Fail("it lies outside the city");
        if (low.y > floor || high.y < floor) line.Fail(fmt::format("its box must contain y {}", floor));
        // The line break and the comma tie the search to a whole first column, so "Mill" doesn't
        // clash with "Old Mill". The header's line break lets it find the first row too.
        if (table.find('\n' + line["name"].Text() + ',') != table.npos) line.Fail("another house has this name");
        table += fmt::format("{},{},gold,{},{}\n", line["name"].Text(), line["price"].Integer(), BoxText(low, high),
                             PointText(house.cells[2]));
    }
    return table;
}

std::string Spots(const Structure& town) {
    std::string table = "type,x,y,z,yaw,templates\n";
    // A mark with 0 turns gets yaw 180, one with 1 turn 270 and one with 2 turns 0.
    for (const Mark& spot : MarksOf(town, "spot", 1)) {
        const Line& line = *spot.source;
        // A mark faces -z before it is turned, and a model +z.
        table += fmt::format("{},{},{},{}\n", line["type"].Text(), PointText(spot.cells[0]), (spot.turns + 2) % 4 * 90,
                             line["templates"].Text());
    }
    return table;
}

std::string Boards(const Structure& town) {
    std::string table = "name,x,y,z\n";
    // The numbers follow the order of the marks, so a board put in earlier renames those after it.
    for (int number = 0; const Mark& board : MarksOf(town, "board", 1)) {
        table += fmt::format("Ad{},{}\n", ++number, PointText(board.cells[0] + Int3(0, kBoardHeight, 0)));
    }
    return table;
}

// The foot of each street lamp's post.
std::string Posts(const Structure& town) {
    std::string table = "x,y,z\n";
    for (const Mark& post : MarksOf(town, "post", 1)) table += PointText(post.cells[0]) + "\n";
    return table;
}

void WriteTables(Job& job, const Structure& town, const Streets& streets) {
    // The city's box always spans y 0 to 131, wherever the streets lie.
    const Int3 low(streets.Low().x, 0, streets.Low().z), high(streets.High().x, kCityHeight - 1, streets.High().z);
    job.Write("world/city.csv", fmt::format("x,y,z,sizeX,sizeY,sizeZ\n{}\n", BoxText(low, high)));
    // The floor passed here is the layer just above the paving.
    job.Write("world/houses.csv", Houses(town, low, high, streets.Low().y + 1));
    job.Write("world/spots.csv", Spots(town));
    job.Write("world/boards.csv", Boards(town));
    job.Write("world/lanes.csv", streets.Lanes());
    job.Write("world/lights.csv", streets.Lights());
    job.Write("world/waypoints.csv", streets.Waypoints());
    job.Write("world/posts.csv", Posts(town));
}

}  // namespace

void BakeTown(Job& job, const std::string& plan) {
    StructureReader reader(job);
    const Structure& planned = reader.Read(plan);
    CheckSources(planned);
    const std::vector<Mark> grids = MarksOf(planned, "streets", 0);
    // There may be no streets line at all to fail at, so the error names the start of the plan.
    if (grids.size() != 1) throw SourceError(plan + ":1: error: expected one grid of streets");
    const Streets streets(*grids.front().source);

    Structure town = streets.Paving(reader.Kinds());
    town.Add(planned);
    WriteTables(job, town, streets);

    Site site;
    site.Stamp(town);
    for (const Mark& lawn : MarksOf(town, "lawn", 2)) CheckOpenGround(lawn, /*allowsPlants=*/true, town, site);
    for (const Mark& bare : MarksOf(town, "bare", 2)) CheckOpenGround(bare, /*allowsPlants=*/false, town, site);
    // The checks above may have grown more columns, but those without changes yield no file.
    for (const auto& [name, text] : site.ColumnFiles()) job.Write(fmt::format("{}/{}.txt", kColumnsFolder, name), text);
}

}  // namespace bake
