// Ground, rock, plants and liquids. Each pattern picks steps on the ramp of its colour, with light from the top left.

#include "bake/paint/brush.h"

namespace bake {
namespace {

// Whether a small feature starts here: no two of them touch, and `density` in 0..1 says how many there are.
bool IsScattered(const Noise& noise, Int2 pixel, float density) {
    // A feature starts where the noise is the highest of the 5 by 5 pixels around, so as long as
    // values differ, the next start is 3 or more pixels away along x or y.
    float own = noise.At(pixel);
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) {
            if (noise.At(pixel + Int2(x, y)) > own) return false;
        }
    }
    // A separate noise draws the lot, since the value of a local peak is high by selection and
    // would skew the share.
    return noise.Other(9).At(pixel) < density;
}

// Positive towards the light, with y growing downwards. The top counts for more than the left: (0,
// -1) gives 0.85 and (-1, 0) gives 0.55.
float Lighting(Vec2 offset) { return -offset.x * 0.55f - offset.y * 0.85f; }

Painter Mottle(const Brush& brush) {
    return [=, color = brush.Main()](Int2 p) { return Shade(color, 0.28f * brush.noise.Clumps(p, {2, 2})); };
}

Painter Fur(const Brush& brush) {
    // Clumps one pixel wide and four high read as strands.
    return [=, color = brush.Main()](Int2 p) { return Shade(color, 0.55f * brush.noise.Clumps(p, {1, 4})); };
}

Painter Soil(const Brush& brush) {
    Color color = brush.Main();
    return [=, pebbles = brush.Option("pebbles", Shade(color, 2))](Int2 p) {
        // Asks whether a pebble starts (x, y) before this pixel. A pebble is thus two pixels wide,
        // its right one darker, with a shadow of the same width in the row beneath.
        auto pebbleAt = [&](int x, int y) { return IsScattered(brush.noise, p - Int2(x, y), 0.6f); };
        if (pebbleAt(0, 0)) return pebbles;
        if (pebbleAt(1, 0)) return Shade(pebbles, -1);
        if (pebbleAt(0, 1) || pebbleAt(1, 1)) return Shade(color, -1.5f);
        return Shade(color, 0.7f * brush.noise.Other(1).Clumps(p, {4, 2}));
    };
}

Painter Grass(const Brush& brush) {
    return [=, color = brush.Main()](Int2 p) {
        // The start is the foot of a small V: the tips are the pixels diagonally above it, and the
        // shadow falls below and to the right.
        auto tuftAt = [&](int x, int y) { return IsScattered(brush.noise, p - Int2(x, y), 0.9f); };
        if (tuftAt(-1, -1) || tuftAt(1, -1)) return Shade(color, 1.3f);
        if (tuftAt(0, 0)) return Shade(color, 0.8f);
        if (tuftAt(0, 1) || tuftAt(1, 0)) return Shade(color, -1);
        return Shade(color, 0.45f * brush.noise.Other(1).Clumps(p, {4, 4}));
    };
}

Painter Sand(const Brush& brush) {
    return [=, color = brush.Main()](Int2 p) {
        // One sine period spans the tile, so the wave meets itself at the side edges; the noise
        // bends it further.
        int wave = RoundToInt(1.3f * std::sin(p.x * 2 * kPi / kTileSize) + 2.5f * brush.noise.Smooth(p, {4, 8}));
        int phase = Wrap(p.y + wave, 8);
        // Ridges come every 8 rows, a light row over a dark one, and the second noise breaks them
        // into pieces.
        bool isRidge = phase < 2 && brush.noise.Other(1).Smooth(p, {4, 8}) > 0.3f;
        if (isRidge) return Shade(color, phase == 0 ? 0.8f : -0.6f);
        return Shade(color, 0.25f * brush.noise.Other(2).Clumps(p, {2, 1}));
    };
}

Painter Rock(const Brush& brush) {
    return [=, color = brush.Main()](Int2 p) {
        // Cuts the noise into levels 0, 1 and 2; the factor just under 3 keeps a value of 1 from
        // making a fourth. A pixel higher than the one above it is a lit lip, a lower one lies in
        // shadow.
        auto ledge = [&](int down) { return int(brush.noise.Smooth(p + Int2(0, down), {4, 4}) * 2.999f); };
        if (ledge(0) > ledge(-1)) return Shade(color, 1);
        if (ledge(0) < ledge(-1)) return Shade(color, -1.2f);
        return Shade(color, 0.35f * (ledge(0) - 1) + 0.25f * brush.noise.Other(1).Clumps(p, {2, 1}));
    };
}

Painter Cobble(const Brush& brush) {
    Color color = brush.Main();
    return [=, mortar = brush.Option("mortar", Shade(color, -2.6f)), count = brush.Count("count", 3)](Int2 p) {
        Noise::Stone stone = brush.noise.Stones(p, count);
        // The rim value is small in the gaps and grows into the stone, so one number gives both
        // the mortar and the bevel.
        if (stone.rim < 0.48f) return mortar;
        float light = Lighting(Normalized(stone.offset));
        // The offset is normalized, so the bevel depends on direction alone: up 1.1 steps facing
        // the light, down 0.9 facing away, and flat in between.
        float bevel = stone.rim < 1.4f ? (light > 0.3f) * 1.1f - (light < -0.3f) * 0.9f : 0;
        // Rounding gives a stone one of three tones: 0.9 becomes 0.8, then 1, then half a step up.
        return Shade(color, std::round(stone.tone * 2 - 1) * 0.5f + bevel);
    };
}

Painter Crystal(const Brush& brush) {
    return [=, color = brush.Main(), count = brush.Count("count", 3)](Int2 p) {
        Noise::Stone facet = brush.noise.Stones(p, count);
        if (facet.rim < 0.4f) return Shade(color, 2.2f);
        // The offset keeps its length here, so light changes across a facet, and rounding turns
        // that change into flat bands.
        return Shade(color, std::round(facet.tone * 2 - 1 + Lighting(facet.offset) * 0.3f) * 0.7f);
    };
}

// Small leaves scattered over a dark depth, the lower ones in front.
Painter Leaves(const Brush& brush) {
    return [=, color = brush.Main(), holes = brush.line["holes"].Number(0.3f)](Int2 p) {
        constexpr int kPitch = 4;
        constexpr std::string_view kLeaf[] = {".66.", "6754", "5543", ".43."};
        for (int index = 0; index < 9; ++index) {
            // The row of cells below comes first and the first leaf hit is returned, which puts
            // lower leaves in front. Leaves stray at most two pixels from their cell's corner, so
            // the nine cells around the pixel are enough.
            Int2 cell = p / kPitch + Int2(index % 3 - 1, 1 - index / 3);
            Int2 home = cell * kPitch;
            Vec2 jitter(brush.noise.At(home), brush.noise.Other(1).At(home));
            // The jitter moves a leaf by 0 to 2 pixels, and odd rows sit two pixels further left
            // so that leaves do not line up in columns.
            Int2 inside = p - home - Int2(jitter * 2.99f) + Int2(Wrap(cell.y, 2) * 2, 1);
            if (std::min(inside.x, inside.y) < 0 || std::max(inside.x, inside.y) >= kPitch) continue;
            char step = kLeaf[inside.y][inside.x];
            // 5 is the colour itself and 7 lies 1.5 steps up. The extra brightness is drawn at the
            // cell's corner, so it is the same for the whole leaf.
            if (step != '.') return Shade(color, (step - '5') * 0.75f + (brush.noise.Other(2).At(home) > 0.6f) * 0.75f);
        }
        return brush.noise.Other(3).Smooth(p, {2, 2}) < holes ? kClear : Shade(color, -2.2f);
    };
}

Painter Bark(const Brush& brush) {
    return [=, color = brush.Main()](Int2 p) {
        // Grooves stand every 4 columns and shift left by one in places. Adding 1 before rounding
        // puts columns 3 to 6 into one group, which holds the groove at both its places, 3 and 4,
        // so the two agree on the shift.
        int column = p.x + (brush.noise.Smooth({Wrap(p.x + 1) / 4 * 4, p.y}, {4, 4}) > 0.5f);
        int across = Wrap(column, 4);
        if (across == 0) return Shade(color, brush.noise.Other(1).Smooth(p, {2, 4}) > 0.3f ? -2.0f : -0.8f);
        return Shade(color, (across == 1) * 0.8f + 0.5f * brush.noise.Other(2).Clumps(p, {1, 4}));
    };
}

Painter Rings(const Brush& brush) {
    Color color = brush.Main();
    return [=, bark = brush.Option("bark", Shade(color, -4))](Int2 p) {
        Vec2 half = Vec2(brush.size) * 0.5f;
        Vec2 away = glm::abs(Vec2(p) + 0.5f - half);
        // Mixes square and round distance into rings shaped like rounded squares: (6, 6) from the
        // middle gives 7.1, between 6 and 8.5.
        float radius = Lerp(std::max(away.x, away.y), Length(away), 0.45f);
        // The outermost pixels are bark, and the radius rounds the corners: on 16 by 16, pixel (1,
        // 1) has a radius of 7.71, just over the limit of 7.7.
        bool isBark = away.x > half.x - 1 || away.y > half.y - 1 || radius > std::max(half.x, half.y) - 0.3f;
        if (isBark) return Shade(bark, 0.8f * brush.noise.Clumps(p, {2, 2}));
        return Shade(color, Repeat(radius, 2.6f) < 1 ? -1.1f : 0.3f + 0.3f * brush.noise.Clumps(p, {2, 2}));
    };
}

Painter Veins(const Brush& brush) {
    Color color = brush.Main();
    // The default crest takes over the colour's alpha, so veins in a translucent liquid stay as
    // translucent.
    return [=, crest = brush.Option("crest", Shade(color, 2.2f).WithAlpha(color.a))](Int2 p) {
        Noise::Stone cell = brush.noise.Stones(p, 2);
        // Shifting the rim by up to half a pixel makes the lines waver and vary in width.
        float rim = cell.rim + brush.noise.Other(1).Smooth(p, {4, 2}) - 0.5f;
        if (rim < 0.35f) return crest;
        return rim < 1.2f ? Lerp(color, crest, 0.35f) : Shade(color, rim < 2.4f ? 0 : -0.5f);
    };
}

Painter Waves(const Brush& brush) {
    Color color = brush.Main();
    return [=, crest = brush.Option("crest", Shade(color, 2.6f))](Int2 p) {
        constexpr int kPitch = 8;
        auto swell = [&](int row) { return RoundToInt(1.2f * std::sin((p.x + row * 6) * 2 * kPi / kTileSize)); };
        int row = Wrap(p.y + 2) / kPitch;
        // The 2 added to y and taken off again leaves room above the crest, so a swell of -1 to 1
        // cannot push it out of its band of 8 rows.
        int below = Wrap(p.y + 2, kPitch) - 2 + swell(row);
        // The next band starts 6 columns over, so crests do not stack.
        int along = Wrap(p.x + row * 6);
        if (below == 0) return along < 7 ? crest : Lerp(color, crest, 0.35f);
        if (below == 1 && along > 0 && along < 9) return Shade(color, -0.6f);
        if (below == 4 && along > 9 && along < 13) return Lerp(color, crest, 0.5f);
        return Shade(color, 0.22f * brush.noise.Clumps(p, {8, 2}));
    };
}

// Nuggets with a glint, and a shadow on the rock below.
Painter Ore(const Brush& brush) {
    return [=, color = brush.Main(), count = brush.Count("count", 3)](Int2 p) {
        Noise::Stone nugget = brush.noise.Stones(p, count);
        // Stones of low tone stay empty, which spaces the nuggets unevenly. For the rest the tone
        // also sets the radius, from about 1.1 up.
        if (nugget.tone < 0.25f) return kClear;
        float radius = 0.9f + nugget.tone * 0.95f;
        if (Length(nugget.offset) < radius) return Shade(color, std::round(Lighting(nugget.offset)) * 1.5f);
        // The same circle moved right and down is the shadow. It is a darker copy of what lies
        // below, so this layer belongs after the rock.
        return Distance(nugget.offset, Vec2(0.5f, 0.9f)) < radius ? Shade(brush.Below(p), -2.2f) : kClear;
    };
}

Painter Speckle(const Brush& brush) {
    return [=, color = brush.Main(), density = brush.line["density"].Number(0.7f)](Int2 p) {
        return IsScattered(brush.noise, p, density) ? color : kClear;
    };
}

// Turf or snow that hangs over the top edge.
Painter Fringe(const Brush& brush) {
    return [=, color = brush.Main(), depth = brush.line["depth"].Number(4)](Int2 p) {
        // The noise is read at y = 0, so a column has one length: a depth of 4 ends between rows 2
        // and 6. That last row is shadow on what lies below, and the one above it is the dark
        // lower lip.
        int end = RoundToInt(depth + 3.4f * (brush.noise.Smooth({p.x, 0}, {2, 1}) - 0.5f));
        if (p.y > end) return kClear;
        if (p.y == end) return Shade(brush.Below(p), -2.2f);
        if (p.y == end - 1) return Shade(color, -1);
        return Shade(color, (p.y == 0) * 0.5f + 0.45f * brush.noise.Other(1).Clumps(p, {1, 2}));
    };
}

// An option that a pattern reads must be named here too, or the line check does not allow it.
constexpr LayerKind kKinds[] = {
    {"mottle", Mottle},
    {"fur", Fur},
    {"soil", Soil, "pebbles"},
    {"grass", Grass},
    {"sand", Sand},
    {"rock", Rock},
    {"cobble", Cobble, "mortar count"},
    {"crystal", Crystal, "count"},
    {"leaves", Leaves, "holes"},
    {"bark", Bark},
    {"rings", Rings, "bark"},
    {"waves", Waves, "crest"},
    {"veins", Veins, "crest"},
    {"ore", Ore, "count"},
    {"speckle", Speckle, "density"},
    {"fringe", Fringe, "depth"},
};

}  // namespace

std::span<const LayerKind> NaturePatterns() { return kKinds; }

}  // namespace bake
