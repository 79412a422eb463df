/*
 * Fills a table from the seed and answers a query by hashing truncated coordinates to an index in
 * it. Until Randomize has run, the table holds only zeros.
 */
#include "game/world/terrain/world_rand.h"

#include "base/random.h"

namespace {

// The constants of the hash FNV-1.
constexpr uint32_t MAGIC1 = 2166136261;
constexpr uint32_t MAGIC2 = 16777619;

uint32_t Mix(uint32_t hash, float coordinate) {
    return hash * MAGIC2 ^ static_cast<uint32_t>(TruncateToInt(coordinate));
}

}  // namespace

void WorldRand::Randomize(int seed) {
    RandomGenerator generator(seed);
    for (float& value : rnd_) {
        // A draw of exactly 1 is repeated, since results must stay below 1.
        do value = generator.Value();
        while (value >= 1);
    }
}

float WorldRand::GetValue(Vec3 position) { return Read(Mix(Mix(Mix(MAGIC1, position.x), position.y), position.z)); }

float WorldRand::GetValue(float x, float z) { return Read(Mix(Mix(MAGIC1, x), z)); }

int WorldRand::Range(int min, int max, Vec3 position) {
    return static_cast<int>(GetValue(position) * (max - min) * 0.99999f + min);
}

Vec3 WorldRand::GetVector3(Vec3 position, float scale, float shift) {
    // Braces evaluate left to right: x comes from the hashed entry, y and z from the two entries
    // after it.
    const Vec3 values{GetValue(position), GetValue(), GetValue()};
    return (values + shift) * scale;
}
