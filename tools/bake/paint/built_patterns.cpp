// Masonry, timber, cloth and glass. Each pattern picks steps on the ramp of its colour, with light from the top left.

#include "bake/paint/brush.h"

namespace bake {
namespace {

// Where a pixel lies in rows of equal units, each row shifted against the last.
struct Course {
    Int2 inside;
    float tone;  // -1, 0 or 1 for the whole unit
};

Course CourseAt(const Brush& brush, Int2 pixel, Int2 unit, int stagger) {
    // With units 8 wide and a stagger of 4, row 1 shifts by 4 and row 2 by 8, which brings it back
    // in line with row 0.
    pixel.x += Wrap(pixel.y) / unit.y * stagger;
    Int2 inside(Wrap(pixel.x, unit.x), Wrap(pixel.y, unit.y));
    // The difference is the unit's corner, the same for all of its pixels, so they share one noise
    // value: 0.2 gives -1, 0.5 gives 0 and 0.9 gives 1.
    return {inside, std::floor(brush.noise.At(pixel - inside) * 3) - 1};
}

// 1 along the top and left edge of a rectangle, -1 along the other two, and 0 inside.
float Bevel(Int2 inside, Int2 size) {
    // The top right and bottom left corners belong to both pairs and come out as 0.
    return (inside.x == 0 || inside.y == 0) - (inside.x == size.x - 1 || inside.y == size.y - 1);
}

int FromEdge(Int2 pixel, Int2 size) { return std::min({pixel.x, pixel.y, size.x - 1 - pixel.x, size.y - 1 - pixel.y}); }

Painter Masonry(const Brush& brush, Int2 unit, int stagger) {
    Color color = brush.Main();
    // The lambda copies the brush, but the brush's own references still point to the line, palette
    // and bitmaps, so those must outlive the painter. The same goes for the other painters that
    // capture it.
    return [=, mortar = brush.Option("mortar", Shade(color, -2.6f))](Int2 p) {
        auto [inside, tone] = CourseAt(brush, p, unit, stagger);
        int grain = brush.noise.Other(1).Clumps(p, {2, 1});
        // The last column and row of a unit are mortar, so an 8 by 4 unit shows a brick of 7 by 3;
        // hence the smaller size for the bevel.
        if (inside.x == unit.x - 1 || inside.y == unit.y - 1) return Shade(mortar, 0.3f * grain);
        return Shade(color, 0.5f * tone + 0.75f * Bevel(inside, unit - 1) + 0.25f * grain);
    };
}

Painter Bricks(const Brush& brush) {
    Int2 unit = brush.CellSize({8, 4});
    return Masonry(brush, unit, brush.line["stagger"].Integer(unit.x / 2));
}

Painter Slabs(const Brush& brush) { return Masonry(brush, brush.CellSize({8, 8}), 0); }

Painter Planks(const Brush& brush) {
    return [=, color = brush.Main(), unit = brush.CellSize({16, 4})](Int2 p) {
        // A unit 16 long shifts by 6 a row, so the ends in neighbouring rows do not meet.
        auto [inside, tone] = CourseAt(brush, p, unit, unit.x * 3 / 8);
        if (inside.y == unit.y - 1) return Shade(color, -2.2f);
        if (inside.x == unit.x - 1) return Shade(color, -1.6f);
        if (inside.x == 1 && inside.y == (unit.y - 1) / 2) return Shade(color, -1.3f);  // a nail
        return Shade(color, 0.35f * tone + 0.6f * (inside.y == 0) + 0.45f * brush.noise.Other(1).Clumps(p, {8, 1}));
    };
}

Painter Shingles(const Brush& brush) {
    return [=, color = brush.Main(), unit = brush.CellSize({4, 4})](Int2 p) {
        auto [inside, tone] = CourseAt(brush, p, unit, unit.x / 2);
        bool isLow = inside.y == unit.y - 1;
        if (inside.x == unit.x - 1 || (isLow && inside.x == 0)) return Shade(color, isLow ? -2.4f : -1.3f);
        // With 4 rows, the top one is dark, as if under the course above, the next nearly plain,
        // and the lower two light.
        return Shade(color, 0.35f * tone + (inside.y == 0 ? -1.0f : inside.y >= unit.y - 2 ? 0.9f : 0.1f));
    };
}

Painter Weave(const Brush& brush) {
    return [=, color = brush.Main(), unit = brush.CellSize({4, 4})](Int2 p) {
        bool isAcross = (Wrap(p.x) / unit.x + Wrap(p.y) / unit.y) % 2;
        Int2 inside(Wrap(p.x, unit.x), Wrap(p.y, unit.y));
        // Swapping the axes lets the lines below serve threads that run either way.
        if (!isAcross) inside = {inside.y, inside.x};
        float thread = inside.y % 2 ? -0.45f : 0.35f;
        return Shade(color, thread - 0.35f * (inside.x == 0) + 0.2f * isAcross);
    };
}

Painter Alternating(const Brush& brush, Int2 unit, Int2 weights, int slant) {
    Color color = brush.Main();
    return [=, other = brush.Option("with", kClear)](Int2 p) {
        // Weights of (1, 0) count only columns and give stripes; (1, 1) gives checks. A slant of 1
        // moves each row one pixel further, so stripes run diagonally.
        Int2 cell = Int2(p.x + slant * p.y, p.y) / unit * weights;
        return Shade((cell.x + cell.y) % 2 ? other : color, 0.25f * brush.noise.Clumps(p, {2, 2}));
    };
}

Painter Stripes(const Brush& brush) {
    return Alternating(brush, brush.CellSize({2, 2}), {1, 0}, brush.line.HasFlag("slant"));
}

Painter Checks(const Brush& brush) { return Alternating(brush, brush.CellSize({4, 4}), {1, 1}, 0); }

Painter Plate(const Brush& brush) {
    return [=, color = brush.Main(), hasRivets = brush.line.HasFlag("rivets")](Int2 p) {
        auto rivetAt = [&](Int2 at) {
            return hasRivets && (at.x == 2 || at.x == brush.size.x - 3) && (at.y == 2 || at.y == brush.size.y - 3);
        };
        if (FromEdge(p, brush.size) == 0) return Shade(color, 1.6f * Bevel(p, brush.size));
        if (rivetAt(p)) return Shade(color, 2.2f);
        // y counts downwards, so this darkens the pixel just under a rivet.
        if (rivetAt(p - Int2(0, 1))) return Shade(color, -1.6f);
        float along = float(p.x + p.y) / (brush.size.x + brush.size.y);
        // On a 16 by 16 plate, sums x + y of 9 to 12 and 14 are sheen, and those from 23 on are
        // darker.
        bool isSheen = (along > 0.27f && along < 0.38f) || (along > 0.42f && along < 0.46f);
        return Shade(color, isSheen ? 0.9f : (along > 0.7f) * -0.4f + 0.2f * brush.noise.Clumps(p, {4, 1}));
    };
}

Painter Frame(const Brush& brush) {
    return [=, color = brush.Main(), width = brush.Count("width", 1)](Int2 p) {
        int ring = FromEdge(p, brush.size);
        if (ring >= width) return kClear;
        // With p and the size reduced by the ring, Bevel sees each ring as a rectangle of its own.
        // The outer one is raised and the innermost sunken; with a width of 1, the ring counts as
        // outer.
        float bevel = Bevel(p - ring, brush.size - 2 * ring) * (ring == 0 ? 0.8f : ring == width - 1 ? -0.6f : 0);
        return Shade(color, bevel + 0.25f * brush.noise.Clumps(p, {2, 2}));
    };
}

Painter Glass(const Brush& brush) {
    Color color = brush.Main();
    return [=, frame = brush.Option("frame", Shade(color, 4)), pane = brush.line["pane"].Number(0.3f)](Int2 p) {
        if (FromEdge(p, brush.size) == 0) return Shade(frame, Bevel(p, brush.size) < 0 ? -1 : 0);
        int diagonal = p.x + p.y;
        int fromEnd = brush.size.x + brush.size.y - 2 - diagonal;
        bool isGlint =
            FromEdge(p, brush.size) > 1 && (diagonal == 6 || diagonal == 9 || diagonal == 10 || fromEnd == 6);
        // Glints stay at least 0.8 opaque, however clear the pane is.
        return isGlint ? Shade(color, 5).WithAlpha(std::max(pane, 0.8f)) : color.WithAlpha(color.a * pane);
    };
}

// The third entry names options that take a value; the flags "slant" and "rivets" are not listed.
constexpr LayerKind kKinds[] = {
    {"bricks", Bricks, "size mortar stagger"},
    {"slabs", Slabs, "size mortar"},
    {"planks", Planks, "size"},
    {"shingles", Shingles, "size"},
    {"weave", Weave, "size"},
    {"stripes", Stripes, "size with"},
    {"checks", Checks, "size with"},
    {"plate", Plate},
    {"frame", Frame, "width"},
    {"glass", Glass, "frame pane"},
};

}  // namespace

std::span<const LayerKind> BuiltPatterns() { return kKinds; }

}  // namespace bake
