/*
 * Draws the blocks that one line describes into a new Structure. DrawShape finds the shape by the
 * line's first word, checks the options and hands a Sketch to the shape's function. That function
 * decides which cells belong to the shape, while a Paint decides which block each one gets. Where
 * a cell is set twice the later block wins, which the roof relies on. Each cell also keeps a
 * pointer to the line it came from, so the lines have to outlive the structure.
 */
#include "bake/structures/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/text.h"

namespace bake {
namespace {

// Chooses among a paint's blocks for a cell, which is given from the shape's own origin.
struct Pattern {
    std::string_view name;
    // The result may be negative or beyond the count, as Paint::At wraps it.
    int (*pick)(Int3 cell, int count);
};

int SectorOf(Int3 cell, int) {
    constexpr int kSectors = 12;
    // The angle gives -6 to 6, and the sum 6 to 18: straight along +z is a quarter of the circle,
    // so 3 + 12 = 15. The sector around -x gets both 6 and 18, which mean the same block if the
    // number of blocks divides 12.
    return std::lround(std::atan2(cell.z, cell.x) / (2 * std::numbers::pi) * kSectors) + kSectors;
}

constexpr Pattern kPatterns[] = {
    {"chance", [](Int3 cell, int count) { return int(ChanceAt(cell, 0) * count); }},
    {"x", [](Int3 cell, int) { return cell.x; }},
    {"y", [](Int3 cell, int) { return cell.y; }},
    {"z", [](Int3 cell, int) { return cell.z; }},
    {"check", [](Int3 cell, int) { return cell.x + cell.y + cell.z; }},
    {"sectors", SectorOf},
};

// One block, or several as "A|B|B" with a pattern.
class Paint {
public:
    Paint(const Field& text, const Line& line, const BlockKinds& kinds, Int3 origin)
        : pattern_(line["pattern"].Or("chance").Among(kPatterns)), origin_(origin) {
        // A repeated name takes more than one place: with "A|B|B" and the pattern "chance", B is
        // twice as likely as A.
        for (const Field& name : text.List('|')) blocks_.push_back(kinds.Parse(name));
        if (blocks_.empty()) line.Fail("a block is missing");
    }

    Block At(Int3 cell) const {
        const int count = std::ssize(blocks_);
        // A remainder in C++ keeps the sign, hence the second one: for -1 and 3 blocks, -1 + 3
        // gives index 2. The cell counts from the origin, so a shape keeps its pattern wherever it
        // is put.
        return blocks_[(pattern_.pick(cell - origin_, count) % count + count) % count];
    }

private:
    std::vector<Block> blocks_;
    const Pattern& pattern_;
    Int3 origin_;
};

// One line being drawn. Most lines go on with a paint, a cell and the opposite corner.
struct Sketch {
    const Line& line;
    const BlockKinds& kinds;
    Structure result;

    Int3 From() const { return CellOf(line[2]); }
    // Without a second corner the shape is the single cell of the first.
    Int3 To() const { return line[3] ? CellOf(line[3]) : From(); }
    Paint PaintOf(const Field& text) const { return {text, line, kinds, From()}; }
    void Set(Int3 cell, Block block) { result.cells[cell] = {block, &line}; }

    void PaintWhere(Int3 corner, Int3 opposite, auto isIn) {
        const Paint paint = PaintOf(line[1]);
        ForEachCell(corner, opposite, [&](Int3 cell) {
            if (isIn(cell)) Set(cell, paint.At(cell));
        });
    }
};

// The cells of the box that lie on at least so many of its upright sides.
template <int kSides>
void DrawBox(Sketch& sketch) {
    const Int3 from = sketch.From(), to = sketch.To();
    sketch.PaintWhere(from, to, [&](Int3 cell) {
        // Counts the sides in x and in z that the cell touches. At least 0 takes the whole box, 1
        // the walls and 2 the corner posts. Top and bottom do not count, so walls stay open there.
        return (cell.x == from.x || cell.x == to.x) + (cell.z == from.z || cell.z == to.z) >= kSides;
    });
}

void DrawLine(Sketch& sketch) {
    const Paint paint = sketch.PaintOf(sketch.line[1]);
    const Int3 from = sketch.From(), way = sketch.To() - from;
    // One step per cell of the longest axis leaves no gaps: for a way of 6,2,0 the first steps are
    // 1,0,0 and 2,1,0. The 1 avoids a division by zero when both corners are the same cell.
    const int steps = std::max({std::abs(way.x), std::abs(way.y), std::abs(way.z), 1});
    for (int step = 0; step <= steps; ++step) {
        const Int3 cell = from + Int3(glm::round(Vec3(way * step) / float(steps)));
        sketch.Set(cell, paint.At(cell));
    }
}

// A solid round the line's cell. A hollow one keeps the cells that have an outside neighbour along an axis of `skin`.
void DrawSolid(Sketch& sketch, Int3 low, Int3 high, Int3 skin, auto contains) {
    const Int3 origin = sketch.From();
    const bool isHollow = sketch.line.HasFlag("hollow");
    sketch.PaintWhere(origin + low, origin + high, [&](Int3 cell) {
        const Int3 offset = cell - origin;
        bool isKept = !isHollow;
        for (int axis = 0; axis < 3; ++axis) {
            Int3 step{};
            // On an axis where skin is 0 the step is zero too, and this tests the cell itself.
            // That makes no inner cell part of the skin, so a hollow shape is open along that
            // axis.
            step[axis] = skin[axis];
            isKept |= !contains(offset + step) || !contains(offset - step);
        }
        return isKept && contains(offset);
    });
}

void DrawRound(Sketch& sketch) {
    const float bottom = sketch.line["radius"].Number(), top = sketch.line["top"].Number(bottom);
    // Cutting the radius down to a whole number loses no cell, since offsets are whole: 4.5 still
    // reaches as far as 4.
    const int last = sketch.line["height"].Integer(1) - 1, reach = std::max(bottom, top);
    DrawSolid(sketch, {-reach, 0, -reach}, {reach, last, reach}, {1, 0, 1},
              [&](Int3 at) { return Length(Vec2(at.x, at.z)) <= Lerp(bottom, top, float(at.y) / std::max(last, 1)); });
}

// Upright, and facing the front.
void DrawDisc(Sketch& sketch) {
    const float radius = sketch.line["radius"].Number();
    const int reach = radius, last = sketch.line["depth"].Integer(1) - 1;
    // The depth goes from the line's cell towards +z, and a hollow disc is a ring, open at the
    // front and the back.
    DrawSolid(sketch, {-reach, -reach, 0}, {reach, reach, last}, {1, 1, 0},
              [&](Int3 at) { return Length(Vec2(at.x, at.y)) <= radius; });
}

void DrawBall(Sketch& sketch) {
    const Vec3 radius = sketch.line["radius"].Triple();
    const Int3 reach = radius;
    // Half a ball only cuts off the box below the centre, while the test still describes the whole
    // ball. A hollow dome therefore gets no floor. Dividing by the radius on each axis allows for
    // three different radii.
    DrawSolid(sketch, {-reach.x, sketch.line.HasFlag("half") ? 0 : -reach.y, -reach.z}, reach, Int3(1),
              [&](Int3 at) { return Length(Vec3(at) / radius) <= 1; });
}

// A roof covers its box from the first corner's height up. Its gables stand one cell inside the box.
class Roof {
public:
    explicit Roof(Sketch& sketch)
        : sketch_(sketch),
          low_(sketch.From()),
          high_(sketch.To().x, low_.y, sketch.To().z),
          ridge_(sketch.line["ridge"].Or("none").Among(kRidges)),
          pitch_(sketch.line["pitch"].Number(1)),
          tiles_(sketch.PaintOf(sketch.line[1])),
          verge_(sketch.PaintOf(sketch.line["verge"].Or(sketch.line[1].Text()))),
          gable_(sketch.PaintOf(sketch.line["gable"].Or(sketch.line[1].Text()))) {}

    void Draw() {
        ForEachCell(low_, high_, [&](Int3 foot) { DrawOver(foot); });
    }

private:
    struct Ridge {
        std::string_view name;
        bool slopesInX, slopesInZ;
    };
    static constexpr Ridge kRidges[] = {{"x", false, true}, {"z", true, false}, {"none", true, true}};

    // In cells from the nearest eave.
    int RiseAt(Int3 foot) const {
        const Int3 inset = glm::min(foot - low_, high_ - foot);
        // INT_MAX takes an axis without a slope out of the minimum. With the ridge along x and z
        // from 0 to 6, the cells at z = 2, 3 and 5 rise by 2, 3 and 1.
        return std::min(ridge_.slopesInX ? inset.x : INT_MAX, ridge_.slopesInZ ? inset.z : INT_MAX);
    }

    // Stairs that climb with the roof. The ridge and the hips stay as they are.
    Block Smoothed(Block block, Int3 foot) const {
        constexpr Int3 kUphill[] = {{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};  // by the stairs' turns
        for (int turns = 0; block.kind->stairs && turns < std::ssize(kUphill); ++turns) {
            // The index is also the number of turns, so the order of kUphill must match the way
            // stairs turn, beginning with -z.
            if (RiseAt(foot + kUphill[turns]) > RiseAt(foot)) return {block.kind->stairs, turns};
        }
        return block;
    }

    void DrawOver(Int3 foot) {
        const Int3 inset = glm::min(foot - low_, high_ - foot);
        const int edge = std::min(inset.x, inset.z);
        const int rise = RiseAt(foot);
        // The height is cut down to a whole cell: at pitch 0.5 the rises 2 and 3 both give 1.
        const Int3 tile = foot + Int3(0, rise * pitch_, 0);
        // The gable fills the column up to the tile. It is set before the tiles, which then
        // replace its top cells on a steep roof.
        for (Int3 cell = foot; edge == 1 && cell.y < tile.y; ++cell.y) sketch_.Set(cell, gable_.At(cell));

        Block block = (edge == 0 ? verge_ : tiles_).At(tile);
        // At pitch 0.5 slabs and whole blocks take turns, so rises 0 to 3 end at heights of 0.5,
        // 1, 1.5 and 2 cells.
        const bool isHalfStep = pitch_ < 1 && rise % 2 == 0;
        if (isHalfStep && block.kind && block.kind->slab) block = {block.kind->slab};
        if (sketch_.line.HasFlag("smooth") && block.kind) block = Smoothed(block, foot);
        // A steep roof needs several blocks in a column to close the gap to the next one down: at
        // pitch 2 a rise of 3 fills the cells 6 and 5. The eaves get one, so that nothing hangs
        // below the box.
        for (int step = 0; step < (rise > 0 ? pitch_ : 1); ++step) sketch_.Set(tile - Int3(0, step, 0), block);
    }

    Sketch& sketch_;
    Int3 low_, high_;
    const Ridge& ridge_;
    float pitch_;
    Paint tiles_, verge_, gable_;
};

// Rows of signs under the line, whose options are their legend. `cellOf` gets the row from the last one up, the word
// within the row, and the sign within the word.
void DrawSigns(Sketch& sketch, auto cellOf) {
    const Int3 origin = CellOf(sketch.line[1]);
    for (int up = std::ssize(sketch.line.children); const Line& row : sketch.line.children) {
        --up;
        for (int word = 0; const std::string& signs : SplitNonEmpty(row.text, ' ')) {
            for (int across = 0; across < std::ssize(signs); ++across) {
                // A dot sets nothing, unlike a sign for air, which clears what the structure is
                // put over.
                if (signs[across] == '.') continue;
                const Field meaning = sketch.line[signs.substr(across, 1)];
                if (!meaning) row.Fail(fmt::format("'{}' stands for no block", signs[across]));
                const Int3 cell = origin + cellOf(up, word, across);
                sketch.result.cells[cell] = {Paint(meaning, sketch.line, sketch.kinds, origin).At(cell), &row};
            }
            ++word;
        }
    }
}

void DrawLayers(Sketch& sketch) {
    // A plan: the words of a row are the layers from the lowest up, and the last row is the front.
    DrawSigns(sketch, [](int up, int word, int across) { return Int3(across, word, up); });
}

void DrawPicture(Sketch& sketch) {
    // A view from the front: of three rows the first is at y = 2, and further words of a row lie
    // one cell deeper each.
    DrawSigns(sketch, [](int up, int word, int across) { return Int3(across, up, word); });
}

struct Shape {
    std::string_view name;
    void (*draw)(Sketch&);
    std::string_view options = "";
};

constexpr Shape kShapes[] = {
    {"box", DrawBox<0>},
    {"walls", DrawBox<1>},
    {"posts", DrawBox<2>},
    {"line", DrawLine},
    {"round", DrawRound, "radius top height"},
    {"disc", DrawDisc, "radius depth"},
    {"ball", DrawBall, "radius"},
    {"roof", [](Sketch& sketch) { Roof(sketch).Draw(); }, "ridge pitch gable verge"},
    {"layers", DrawLayers},
    {"picture", DrawPicture},
};

}  // namespace

float ChanceAt(Int3 cell, int seed) {
    uint32_t mixed = seed;
    for (int axis = 0; axis < 3; ++axis) {
        // Unsigned numbers wrap round, so negative cells and overflow are well defined. Mixing
        // after each axis makes the order of the coordinates count.
        mixed = (mixed + uint32_t(cell[axis])) * 0x9E3779B1u + 0x7F4A7C15u;
        mixed = (mixed ^ (mixed >> 15)) * 0x85EBCA6Bu;
    }
    // A float holds 24 bits exactly, so the result stays below 1 and "chance" picks no index past
    // the last block.
    return (mixed >> 8) / float(1 << 24);
}

Structure DrawShape(const Line& line, const BlockKinds& kinds, std::string_view otherOptions) {
    const Shape& shape = line[0].Among(kShapes);
    std::string allowed = fmt::format("pattern {} {}", shape.options, otherOptions);
    for (const auto& [name, value] : line.options) {
        // Names of one character are the legend of the signs, allowed only where there are rows
        // below the line.
        if (name.size() == 1 && !line.children.empty()) allowed += ' ' + name;
    }
    line.AllowOptions(allowed);
    Sketch sketch{line, kinds};
    shape.draw(sketch);
    return std::move(sketch.result);
}

}  // namespace bake
