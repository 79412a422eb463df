// Randomness that depends only on the world's seed and on a position, so that the same seed paints the same world.
#pragma once

#include <array>
#include <cstdint>

#include "base/math.h"

class WorldRand {
public:
    static constexpr int RANDOM_TABLE_SIZE = 8192;

    static void Randomize(int seed);

    // From 0 up to but not including 1. Coordinates are truncated.
    static float GetValue(Vec3 position);
    static float GetValue(float x, float z);
    // The value that follows the last one read.
    static float GetValue() { return Read(rndIndex_ + 1); }
    // Never `max`.
    static int Range(int min, int max, Vec3 position);
    static Vec3 GetVector3(Vec3 position, float scale, float shift);

private:
    static float Read(uint32_t index) { return rnd_[rndIndex_ = index % RANDOM_TABLE_SIZE]; }

    static inline std::array<float, RANDOM_TABLE_SIZE> rnd_{};
    static inline uint32_t rndIndex_ = 0;
};
