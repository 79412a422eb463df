#include "engine/ui/text/distance_field.h"

namespace ui {
namespace {

constexpr float kFar = 1e9f;

// Replaces each value of a row or column by the least, over all its places, of the value there plus the squared
// distance to it. That is the lower envelope of one parabola for each place, which a single sweep finds.
class Sweep {
public:
    void Run(float* values, int count, int stride) {
        hull_.clear();
        for (int place = 0; place < count; ++place) {
            if (values[place * stride] < kFar) Add(static_cast<float>(place), values[place * stride]);
        }
        size_t lowest = 0;
        for (int place = 0; place < count && !hull_.empty(); ++place) {
            while (lowest + 1 < hull_.size() && hull_[lowest + 1].start < place) ++lowest;
            const float away = place - hull_[lowest].place;
            values[place * stride] = hull_[lowest].value + away * away;
        }
    }

private:
    struct Parabola {
        float place, value;
        float start;  // from here on it is the lowest
    };

    void Add(float place, float value) {
        for (; !hull_.empty(); hull_.pop_back()) {
            const Parabola& last = hull_.back();
            const float crossing =
                (value - last.value + place * place - last.place * last.place) / (2 * (place - last.place));
            if (crossing > last.start) return hull_.push_back({place, value, crossing});
        }
        hull_.push_back({place, value, -kFar});
    }

    std::vector<Parabola> hull_;
};

// To the nearest pixel that is covered, or, when `inverted`, uncovered. A pixel's partial cover tells where the edge
// runs through it.
std::vector<float> SquaredDistances(const Bitmap& shape, bool inverted) {
    std::vector<float> values;
    values.reserve(shape.Pixels().size());
    for (Color32 pixel : shape.Pixels()) {
        const float cover = (inverted ? 255 - pixel.a : pixel.a) / 255.0f, gap = std::max(0.5f - cover, 0.0f);
        values.push_back(cover > 0 ? gap * gap : kFar);
    }
    Sweep sweep;
    for (int x = 0; x < shape.Width(); ++x) sweep.Run(&values[x], shape.Height(), shape.Width());
    for (int y = 0; y < shape.Height(); ++y) sweep.Run(&values[y * shape.Width()], shape.Width(), 1);
    return values;
}

}  // namespace

std::vector<float> DistanceField(const Bitmap& shape) {
    std::vector<float> field = SquaredDistances(shape, true);
    const std::vector<float> outside = SquaredDistances(shape, false);
    for (size_t index = 0; index < field.size(); ++index)
        field[index] = std::sqrt(field[index]) - std::sqrt(outside[index]);
    return field;
}

}  // namespace ui
