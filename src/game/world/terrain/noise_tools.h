// Reads square, tiling textures as endless fields of values in 0..1.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/math.h"

struct NoiseField {
    std::shared_ptr<const std::vector<float>> values;  // row by row, from the bottom of the picture
    int size = 0;                                      // 0 for a missing texture, which reads as 0 everywhere
};

class NoiseTools {
public:
    // Shifts every field, in texels. It is drawn from the world's seed.
    static inline Vec3 seedOffset;

    // The red channel of a packaged PATH.png.
    static NoiseField LoadNoiseTexture(std::string_view path);
    // At a position in texels. A ridge folds the values above a half back down.
    static double GetNoiseValueBilinear(const NoiseField& noise, double x, double z, bool ridge = false);
};
