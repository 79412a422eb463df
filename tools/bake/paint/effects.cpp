/*
 * Reworks whole pictures: cropping, fitting, turning, blurring, growing a shape and preparing
 * edges for filtering. Several operations describe their result as a function from a pixel's place
 * to its colour, and one helper runs that function over a new bitmap, so the source stays
 * unchanged while it is read. Reads that may leave the picture go through a helper that answers
 * with a clear pixel. Padding, trimming and fitting are crops instead, whose rectangle may start
 * at a negative corner.
 */
#include "bake/paint/effects.h"

#include <algorithm>

namespace bake {
namespace {

// The four sides come before the diagonals, so a search that stops at the first match prefers a
// side.
constexpr Int2 kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

template <class PixelAt>
Bitmap Generate(Int2 size, PixelAt pixelAt) {
    Bitmap picture(size);
    // Relies on the bitmap storing its pixels row after row in the order of the two loops.
    Color32* pixel = picture.Pixels().data();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) *pixel++ = pixelAt(Int2(x, y));
    }
    return picture;
}

Color32 PixelOrClear(const Bitmap& picture, Int2 at) {
    return picture.Contains(at.x, at.y) ? picture.At(at.x, at.y) : Color32{0, 0, 0, 0};
}

Bitmap BlurredAlong(const Bitmap& picture, Int2 axis, float radius) {
    std::vector<float> weights;
    int reach = CeilToInt(radius);
    float total = 0;
    for (int step = -reach; step <= reach; ++step) {
        // The weights form a bell curve that falls to about 0.05 at the radius. For a radius of 2
        // they are 0.05, 0.47, 1, 0.47 and 0.05.
        total += weights.emplace_back(std::exp(-3.0f * step * step / (radius * radius)));
    }
    return Generate(picture.Size(), [&](Int2 at) {
        Vec4 sum;
        for (int step = -reach; step <= reach; ++step) {
            Color color = PixelOrClear(picture, at + axis * step).ToColor();
            // Colour counts in proportion to alpha, so clear pixels lend none of theirs. Dividing
            // by the summed alpha below restores the plain colour.
            sum += color.WithAlpha(1).ToVec4() * color.a * weights[step + reach];
        }
        return Color32::From(sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / total} : kClear);
    });
}

// Raises the alpha of a disc of pixels round `center`, whose own coverage says where in it the edge runs.
void StampDisc(Bitmap& shape, Int2 center, float radius, float coverage) {
    int reach = CeilToInt(radius);
    for (int y = center.y - reach; y <= center.y + reach; ++y) {
        for (int x = center.x - reach; x <= center.x + reach; ++x) {
            if (!shape.Contains(x, y)) continue;
            uint8_t& alpha = shape.At(x, y).a;
            // With a radius of 2 and full coverage, a pixel at distance 2 gets 1 and one at
            // distance 3 gets 0; half coverage pulls that edge in by half a pixel. Since coverage
            // is at most 1, the rounded-up radius reaches far enough.
            float inside = Clamp01(radius + coverage - Distance(Vec2(x, y), Vec2(center)));
            // Overlapping discs keep the highest alpha, so the order of stamping does not matter.
            alpha = std::max(alpha, static_cast<uint8_t>(inside * 255));
        }
    }
}

}  // namespace

Color Over(Color below, Color top) {
    float alpha = top.a + below.a * (1 - top.a);
    // Over a clear pixel the top's share is 1, so the hidden colour below does not leak in. Two
    // clear pixels would divide by zero, hence the check.
    return alpha > 0 ? Lerp(below, top, top.a / alpha).WithAlpha(alpha) : kClear;
}

float Brightness(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

Bitmap Padded(const Bitmap& picture, int margin) { return picture.Cropped(Int2(-margin), picture.Size() + 2 * margin); }

Bitmap Trimmed(const Bitmap& picture) {
    // These start crossed over, so the first visible pixel sets both. If none is found, high stays
    // at -1 and the picture is returned as it is.
    Int2 low = picture.Size(), high(-1);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    return high.x < 0 ? picture : picture.Cropped(low, high - low + 1);
}

Bitmap Fitted(const Bitmap& picture, Int2 size) {
    Vec2 ratio = Vec2(size) / Vec2(picture.Size());
    // The smaller ratio wins: 20 by 10 into 16 by 16 scales by 0.8 to 16 by 8, and the crop from y
    // = -4 adds four clear rows on either side. The floor of 1 keeps a very thin picture from
    // vanishing.
    Int2 fitted = glm::max(Int2(glm::round(Vec2(picture.Size()) * std::min(ratio.x, ratio.y))), 1);
    return picture.Resized(fitted).Cropped((fitted - size) / 2, size);
}

Bitmap Enlarged(const Bitmap& picture, int factor) {
    return Generate(picture.Size() * factor, [&](Int2 at) { return picture.At(at.x / factor, at.y / factor); });
}

Bitmap Mirrored(const Bitmap& picture) {
    return Generate(picture.Size(), [&](Int2 at) { return picture.At(picture.Width() - 1 - at.x, at.y); });
}

Bitmap Turned(const Bitmap& picture, float degrees) {
    // The clear border lets the turned edges blend into nothing.
    const Bitmap source = Padded(picture, 1);
    const Vec2 turn(std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians));
    return Generate(picture.Size(), [&](Int2 at) {
        Vec2 to = Vec2(at) + 0.5f - Vec2(picture.Size()) * 0.5f;
        // Goes from the result back to the source, so no pixel is left unfilled. At 90 degrees the
        // place right of the middle, (1, 0), reads from (0, 1), which is above it.
        Vec2 from(to.x * turn.x - to.y * turn.y, to.x * turn.y + to.y * turn.x);
        return Color32::From(source.Sample(from / Vec2(source.Size()) + 0.5f));
    });
}

Bitmap Blurred(const Bitmap& picture, float radius) {
    // A bell curve can be applied one axis at a time, so the cost grows with the radius and not
    // with its square.
    return BlurredAlong(BlurredAlong(picture, {1, 0}, radius), {0, 1}, radius);
}

Bitmap Silhouette(const Bitmap& picture, Color color, float radius) {
    constexpr int kFaintest = 24;
    Bitmap shape = picture;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Reads the picture but stamps into the copy, so grown pixels do not grow again.
            // Pixels under the limit keep their alpha without spreading. The size stays the same,
            // so growth is cut at the edge unless the picture was padded first.
            if (picture.At(x, y).a < kFaintest) continue;
            bool isEdge = std::ranges::any_of(
                kNeighbours, [&](Int2 step) { return PixelOrClear(picture, Int2(x, y) + step).a < 255; });
            if (isEdge) StampDisc(shape, {x, y}, radius, picture.At(x, y).a / 255.0f);
        }
    }
    for (Color32& pixel : shape.Pixels()) pixel = Color32::From(color.WithAlpha(color.a * pixel.a / 255));
    return shape;
}

void BlendCentered(Bitmap& picture, const Bitmap& top, Int2 offset) {
    picture.Blend(top, (picture.Size() - top.Size()) / 2 + offset);
}

void BleedColors(Bitmap& picture) {
    // The new picture is complete before it is assigned, so colour spreads by one pixel and does
    // not run along the scan.
    picture = Generate(picture.Size(), [&](Int2 at) {
        if (picture.At(at.x, at.y).a > 0) return picture.At(at.x, at.y);
        for (Int2 step : kNeighbours) {
            Color32 neighbour = PixelOrClear(picture, at + step);
            if (neighbour.a > 0) return Color32{neighbour.r, neighbour.g, neighbour.b, 0};
        }
        return picture.At(at.x, at.y);
    });
}

Bitmap Extruded(const Bitmap& picture) {
    return Generate(picture.Size() + 2, [&](Int2 at) {
        // A picture 16 wide becomes 18 wide: columns 0 and 1 both read column 0, and columns 16
        // and 17 read column 15.
        Int2 inside = glm::clamp(at - 1, Int2(0), picture.Size() - 1);
        return picture.At(inside.x, inside.y);
    });
}

}  // namespace bake
