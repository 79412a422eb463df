/*
 * Turns pictures into arrays of floats and samples them between texels, wrapping at the edges and
 * shifting each position by the seed's offset.
 */
#include "game/world/terrain/noise_tools.h"

#include <string>

#include "engine/render/bitmap.h"
#include "engine/scene/resources.h"

namespace {

struct Texels {
    int first, second;
    double blend;
};

// The pair wraps round the edge: at -0.25 with a size of 4, first is 3, second is 0 and blend is
// 0.75.
Texels TexelsAround(double coordinate, int size) {
    const double whole = std::floor(coordinate);
    const int remainder = static_cast<int64_t>(whole) % size;
    const int first = remainder < 0 ? remainder + size : remainder;
    return {first, first + 1 == size ? 0 : first + 1, coordinate - whole};
}

double Blend(double from, double to, double share) { return from + (to - from) * share; }

}  // namespace

NoiseField NoiseTools::LoadNoiseTexture(std::string_view path) {
    const std::optional<Bitmap> picture = Bitmap::Decode(Resources::Bytes(std::string(path) + ".png").value_or(""));
    // An unreadable or oblong picture gives an empty field; a single size has to serve for both
    // rows and columns.
    if (!picture || picture->Width() != picture->Height()) return {};
    auto values = std::make_shared<std::vector<float>>();
    for (Color32 pixel : picture->Pixels()) values->push_back(pixel.ToColor().r);
    return {values, picture->Width()};
}

double NoiseTools::GetNoiseValueBilinear(const NoiseField& noise, double x, double z, bool ridge) {
    // An empty field has no values to point to, and its size would be a divisor of 0.
    if (noise.size == 0) return 0;
    const Texels columns = TexelsAround(x + seedOffset.x, noise.size);
    const Texels rows = TexelsAround(z + seedOffset.z, noise.size);
    const auto alongRow = [&](int row) {
        const float* texels = noise.values->data() + row * noise.size;
        return Blend(texels[columns.first], texels[columns.second], columns.blend);
    };
    const double value = Blend(alongRow(rows.first), alongRow(rows.second), rows.blend);
    // 0.5 becomes 1, and both 0.2 and 0.8 become 0.4.
    return ridge ? 2 * std::min(value, 1 - value) : value;
}
