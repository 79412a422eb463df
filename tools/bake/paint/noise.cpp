/*
 * Hashes the seed and a pixel's place in the tile into a repeatable number, and builds smooth
 * fields, clumps and stones from such numbers. At underlies all the others, and as it wraps its
 * coordinates, a lattice corner past one edge equals the one it meets on the far side. The seed is
 * the only state; Other turns it into further seeds for grain and jitter.
 */
#include "bake/paint/noise.h"

#include <algorithm>
#include <array>

namespace bake {

float Noise::At(Int2 pixel) const {
    uint32_t bits = seed_ * 0x9E3779B1u + Wrap(pixel.x) * 0x85EBCA77u + Wrap(pixel.y) * 0xC2B2AE3Du;
    for (uint32_t multiplier : {0x7FEB352Du, 0x846CA68Bu}) bits = (bits ^ bits >> 15) * multiplier;
    // Only 24 bits are kept, as many as a float holds exactly, so the result stays below 1.
    return (bits >> 8) / float(1 << 24);
}

float Noise::Smooth(Int2 pixel, Int2 cell) const {
    // Off the lattice by a seeded amount, so that layers do not line up.
    pixel += Int2(seed_ % 5, seed_ % 7);
    Int2 inside(Wrap(pixel.x, cell.x), Wrap(pixel.y, cell.y));
    Int2 corner = pixel - inside;
    Vec2 t = (Vec2(inside) + 0.5f) / Vec2(cell);
    auto row = [&](int y) { return SmoothStep(At({corner.x, y}), At({corner.x + cell.x, y}), t.x); };
    return SmoothStep(row(corner.y), row(corner.y + cell.y), t.y);
}

int Noise::Clumps(Int2 pixel, Int2 cell) const {
    float value = Smooth(pixel, cell) * 0.75f + Other(0).At(pixel) * 0.25f;
    return (value > 0.62f) - (value < 0.38f);
}

Noise::Stone Noise::Stones(Int2 pixel, int count) const {
    const float pitch = float(kTileSize) / count;
    const Vec2 point = Vec2(Wrap(pixel.x), Wrap(pixel.y)) + 0.5f;
    const Int2 home(point / pitch);
    std::array<Stone, 15> near;
    for (int index = 0; index < std::ssize(near); ++index) {
        Int2 cell = home + Int2(index % 5 - 2, index / 5 - 1);
        // The wrapped id picks jitter and tone while the unwrapped cell sets the place, so a stone
        // cut by the edge goes on at the far side.
        Int2 id(Wrap(cell.x, count), Wrap(cell.y, count));
        Vec2 jitter = Vec2(Other(1).At(id), Other(2).At(id)) - 0.5f;
        Vec2 middle = Vec2(cell) + Vec2(id.y % 2 ? 0.75f : 0.25f, 0.5f) + jitter * 0.5f;
        near[index] = {.offset = point - middle * pitch, .tone = At(id)};
    }
    std::ranges::sort(near, {}, [](const Stone& stone) { return LengthSquared(stone.offset); });
    Stone stone = near[0];
    stone.rim = kTileSize;
    for (int other = 1; other < 4; ++other) {
        Vec2 across = near[other].offset;
        // The distance to the line halfway between two middles: with these 8 apart and the pixel 3
        // from its own towards the other, (25 - 9) / 16 = 1.
        float rim = (LengthSquared(across) - LengthSquared(stone.offset)) / (2 * Distance(across, stone.offset));
        stone.rim = std::min(stone.rim, rim);
    }
    return stone;
}

}  // namespace bake
