/*
 * Turns a stream of 64-bit numbers into fractions, and those into floats, integers and points.
 * Separate generators and the shared source scale their fractions with the same two helpers, so
 * both follow the same bounds. The shared source is built on first use and locked for each draw.
 */
#include "base/random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace {

constexpr int kFractionBits = 53;
constexpr double kFractionSteps = uint64_t{1} << kFractionBits;

struct SharedSource {
    std::mutex mutex;
    // Seeded explicitly, because the default constructor draws from this very object while it is
    // still being built.
    RandomGenerator generator{std::random_device()()};
    std::function<double()> replacement;
};

SharedSource& Shared() {
    static SharedSource source;
    return source;
}

// Yields 0 to 1 with both ends possible: 0.5 gives floor(8388608.5) / 16777216 = 0.5.
float ToValue(double fraction) {
    constexpr double kSteps = 1 << 24;
    return static_cast<float>(std::floor(fraction * (kSteps + 1)) / kSteps);
}

// Only the offset is truncated, so negative ranges stay even: -3 to 3 at 0.99 gives -3 + 5 = 2.
int ToRange(double fraction, int low, int high) {
    return static_cast<int>(low + static_cast<int64_t>(fraction * (static_cast<double>(high) - low)));
}

}  // namespace

RandomGenerator::RandomGenerator() : state_(static_cast<uint64_t>(Random::Fraction() * kFractionSteps)) {}

// SplitMix64. Generated terrain depends on this sequence, so it must never change.
uint64_t RandomGenerator::Bits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double RandomGenerator::Fraction() { return static_cast<double>(Bits() >> (64 - kFractionBits)) / kFractionSteps; }
float RandomGenerator::Value() { return ToValue(Fraction()); }
int RandomGenerator::Range(int low, int high) { return ToRange(Fraction(), low, high); }
float RandomGenerator::Range(float low, float high) { return std::lerp(low, high, Value()); }

double Random::Fraction() {
    SharedSource& source = Shared();
    // The lock is held while the replacement runs, so a replacement must not draw from Random
    // itself.
    std::scoped_lock lock(source.mutex);
    if (!source.replacement) return source.generator.Fraction();
    // Far enough below 1 that scaling cannot round up to an excluded bound.
    constexpr double kAlmostOne = 1 - 1e-12;
    return std::clamp(source.replacement(), 0.0, kAlmostOne);
}

float Random::Value() { return ToValue(Fraction()); }
int Random::Range(int low, int high) { return ToRange(Fraction(), low, high); }
float Random::Range(float low, float high) { return std::lerp(low, high, Value()); }

Vec3 Random::InsideUnitSphere() {
    float angle = Range(0.0f, 2 * kPi);
    float height = Range(-1.0f, 1.0f);
    float ring = std::sqrt(1 - height * height);
    // The cube root spreads points evenly by volume: a value of 0.125 gives radius 0.5, which
    // encloses an eighth of the sphere.
    return std::cbrt(Value()) * Vec3(ring * std::cos(angle), height, ring * std::sin(angle));
}

void Random::Seed(uint64_t seed) {
    std::scoped_lock lock(Shared().mutex);
    Shared().generator = RandomGenerator(seed);
}

void Random::Replace(std::function<double()> source) {
    std::scoped_lock lock(Shared().mutex);
    Shared().replacement = std::move(source);
}
