/*
 * Edits an image whose pixels lie row by row in one vector. Pasting and blending share a loop that
 * clips to the common area, and cropping is a paste with the corner negated. Blending and resizing
 * add up colours weighted by alpha and divide the alpha out at the end, so that the hidden colour
 * of clear pixels does not bleed into the result.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace {

// With the colour weighted by alpha, which is how pixels have to be averaged.
Vec4 Weighted(Color32 pixel) {
    Color color = pixel.ToColor();
    return color.Shaded(color.a).ToVec4();
}

Color32 Unweighted(Vec4 sum) {
    // A wholly clear sum has no colour to recover, and dividing by its alpha would be a division
    // by zero.
    if (sum.a <= 0) return {0, 0, 0, 0};
    return Color32::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a});
}

// Calls `visit(index, weight)` for the old pixels that make up a new one along an axis. The weights add up to 1.
template <class Visit>
void ForEachContribution(int index, int oldLength, int newLength, Visit visit) {
    float step = static_cast<float>(oldLength) / newLength;
    // Shrinking 4 pixels to 2, new pixel 0 covers 0 to 2 and takes half of each old one. When
    // enlarging, the window stays one pixel wide and so blends neighbours: from 2 to 4, new pixel
    // 1 covers 0.25 to 1.25 and takes 0.75 of old pixel 0 and 0.25 of old pixel 1.
    float width = std::max(step, 1.0f);
    float from = (index + 0.5f) * step - width / 2;
    for (int old = FloorToInt(from); old < from + width; ++old) {
        float overlap = std::min<float>(old + 1, from + width) - std::max<float>(old, from);
        // A part of the window beyond the edge counts towards the edge pixel, which keeps the sum
        // of the weights at 1.
        visit(Clamp(old, 0, oldLength - 1), overlap / width);
    }
}

template <class Mix>
void Overlay(Bitmap& target, const Bitmap& source, Int2 corner, Mix mix) {
    Int2 from = glm::max(corner, Int2(0));
    Int2 to = glm::min(corner + source.Size(), target.Size());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) mix(target.At(x, y), source.At(x - corner.x, y - corner.y));
    }
}

}  // namespace

Bitmap::Bitmap(Int2 size, Color32 fill)
    : size_(glm::max(size, Int2(0))), pixels_(static_cast<size_t>(size_.x) * size_.y, fill) {}

size_t Bitmap::IndexOf(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range("The pixel lies outside the bitmap");
    return static_cast<size_t>(y) * size_.x + x;
}

Color Bitmap::Sample(Vec2 uv) const {
    // Pixel centres lie at halves. Across 4 pixels, 0.5 becomes 1.5, midway between pixels 1 and
    // 2.
    Vec2 position = uv * Vec2(size_) - 0.5f;
    Vec2 corner = glm::floor(position);
    Vec2 share = position - corner;
    auto read = [&](int dx, int dy) {
        return At(Clamp(FloorToInt(corner.x + dx), 0, size_.x - 1), Clamp(FloorToInt(corner.y + dy), 0, size_.y - 1))
            .ToColor();
    };
    return Lerp(Lerp(read(0, 0), read(1, 0), share.x), Lerp(read(0, 1), read(1, 1), share.x), share.y);
}

void Bitmap::Paste(const Bitmap& source, Int2 corner) {
    Overlay(*this, source, corner, [](Color32& under, Color32 over) { under = over; });
}

void Bitmap::Blend(const Bitmap& source, Int2 corner) {
    Overlay(*this, source, corner, [](Color32& under, Color32 over) {
        Vec4 top = Weighted(over);
        // Under a clear pixel the old one stays exactly as it is, spared the rounding of a trip
        // through floats.
        if (over.a > 0) under = Unweighted(top + Weighted(under) * (1 - top.a));
    });
}

void Bitmap::FlipVertically() {
    auto row = [&](int y) { return pixels_.begin() + static_cast<ptrdiff_t>(y) * size_.x; };
    // With an odd height the middle row stays where it is: 5 rows make 2 swaps.
    for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size_.y - 1 - y));
}

void Bitmap::MakeOpaque() {
    for (Color32& pixel : pixels_) pixel.a = 255;
}

Bitmap Bitmap::Cropped(Int2 corner, Int2 size) const {
    Bitmap result(size);
    // Where the crop reaches beyond this bitmap, the result keeps the fill it was made with.
    result.Paste(*this, -corner);
    return result;
}

Bitmap Bitmap::Resized(Int2 size) const {
    Bitmap result(size);
    if (IsEmpty()) return result;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum(0);
            ForEachContribution(y, size_.y, size.y, [&](int oldY, float rowWeight) {
                ForEachContribution(x, size_.x, size.x, [&](int oldX, float weight) {
                    sum += Weighted(At(oldX, oldY)) * (weight * rowWeight);
                });
            });
            result.At(x, y) = Unweighted(sum);
        }
    }
    return result;
}
