// Repeatable randomness for pixel art. Everything here repeats after kTileSize pixels, so tiles join without a seam.
#pragma once

#include <cstdint>

#include "base/math.h"

namespace bake {

inline constexpr int kTileSize = 16;

// The remainder, never negative.
constexpr int Wrap(int value, int period = kTileSize) { return (value % period + period) % period; }

class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}

    // An unrelated noise, for a second purpose.
    Noise Other(int salt) const { return Noise(seed_ * 31 + salt + 1); }

    // In 0..1, with no relation between neighbours.
    float At(Int2 pixel) const;
    // In 0..1, changing smoothly over about `cell` pixels, which should divide the tile.
    float Smooth(Int2 pixel, Int2 cell) const;
    // -1, 0 or 1 in soft clumps of about `cell` pixels; mostly 0.
    int Clumps(Int2 pixel, Int2 cell) const;

    // The tile broken into `count` by `count` irregular stones.
    struct Stone {
        Vec2 offset;  // from its middle to the pixel
        float rim;    // pixels to the border with the nearest other stone
        float tone;   // in 0..1, the same all over the stone
    };
    Stone Stones(Int2 pixel, int count) const;

private:
    uint32_t seed_;
};

}  // namespace bake
