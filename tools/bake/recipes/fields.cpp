// A field is a grey, square texture that tiles, from which the terrain generator reads heights and moisture. Its lines
// paint over each other, in texels from the bottom left:
//
//     size 256
//     clouds seed=7 cell=32 octaves=3                  # smooth noise over all of 0..1
//     disc 40,80 radius=6 falloff=4 value=1            # this value, fading into what is there
//     box 40,80 half=6,3 falloff=4 value=1
//
// With `blocks=16 origin=169.05,232.61` on its first line, the patches are given in blocks of the world: a texel is so
// many blocks wide, and block 0,0 lies at that texel.

#include <algorithm>

#include "bake/core/recipe.h"
#include "base/random.h"
#include "engine/render/bitmap.h"

namespace bake {
namespace {

class FieldPainter {
public:
    explicit FieldPainter(const Line& line)
        : size_(line[1].Integer()),
          unitsPerTexel_(line["blocks"].Number(1)),
          origin_(line["origin"].Pair({})),
          values_(size_ * size_) {}

    void Clouds(const Line& line) {
        line.AllowOptions("seed cell octaves");
        RandomGenerator random(line["seed"].Integer());
        std::ranges::fill(values_, 0);
        for (int octave = 0; octave < line["octaves"].Integer(1); ++octave) {
            const int cell = line["cell"].Integer() >> octave;
            if (cell < 1 || size_ % cell != 0) line.Fail("every octave's cell must divide the size");
            AddOctave(random, cell, 1.0f / (1 << octave));
        }
        const auto [lowest, highest] = std::ranges::minmax(values_);
        for (float& value : values_) value = InverseLerp(lowest, highest, value);
    }

    void Patch(const Line& line) {
        line.AllowOptions("radius half falloff value");
        const Vec2 middle = origin_ + line[1].Pair() / unitsPerTexel_, half = line["half"].Pair({});
        const float radius = line["radius"].Number(0), falloff = line["falloff"].Number(1);
        const float painted = line["value"].Number(1);
        ForEach([&](Vec2 texel, float& value) {
            const Vec2 offset = glm::mod(texel - middle + size_ / 2.0f, float(size_)) - size_ / 2.0f;
            const float outside = Length(glm::max(glm::abs(offset) * unitsPerTexel_ - half, 0.0f)) - radius;
            value = SmoothStep(painted, value, outside / falloff);
        });
    }

    Bitmap Picture() {
        Bitmap picture{Int2(size_)};
        ForEach([&](Int2 texel, float value) { picture.At(texel.x, texel.y) = Color32::From({value, value, value}); });
        return picture;
    }

private:
    void ForEach(auto visit) {
        for (int index = 0; float& value : values_) {
            visit(Int2(index % size_, index / size_), value);
            ++index;
        }
    }

    // Gradient noise, whose hills do not line up with the grid.
    void AddOctave(RandomGenerator& random, int cell, float amplitude) {
        const int count = size_ / cell;
        std::vector<Vec2> slopes(count * count);
        for (Vec2& slope : slopes) slope = Normalized(Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)});
        ForEach([&](Int2 texel, float& value) {
            const Vec2 inCell = Vec2(texel % cell) / float(cell);
            const auto from = [&](Int2 corner) {
                const Int2 at = (texel / cell + corner) % count;
                return glm::dot(slopes[at.y * count + at.x], inCell - Vec2(corner));
            };
            const auto along = [&](int y) { return SmoothStep(from({0, y}), from({1, y}), inCell.x); };
            value += amplitude * SmoothStep(along(0), along(1), inCell.y);
        });
    }

    int size_;
    float unitsPerTexel_;
    Vec2 origin_;
    std::vector<float> values_;
};

void BakeField(Job& job) {
    const std::vector<Line> lines = job.ReadLines(job.Source());
    if (lines.empty() || lines.front().Keyword() != "size") throw SourceError(job.Source() + ":1: expected its size");
    FieldPainter painter(lines.front());
    for (const Line& line : std::span(lines).subspan(1)) {
        if (line.Keyword() == "clouds") {
            painter.Clouds(line);
        } else if (line.Keyword() == "disc" || line.Keyword() == "box") {
            painter.Patch(line);
        } else {
            line.Fail("expected clouds, disc or box");
        }
    }
    job.Write(WithExtension(job.Source(), ".png"), painter.Picture().EncodePng());
}

const RecipeRegistration kFields({.extensions = {".field"}, .bake = BakeField});

}  // namespace
}  // namespace bake
