// Random numbers. Everything that is left to chance comes from `Random`, so that one seed repeats a whole run.
// A random integer excludes its upper bound (an empty range gives its lower); a random float includes it.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "base/math.h"

// A sequence of its own, the same on every machine for the same seed.
class RandomGenerator {
public:
    // Seeded from `Random`.
    RandomGenerator();
    explicit RandomGenerator(uint64_t seed) : state_(seed) {}

    uint64_t Bits();
    // From 0 up to but not including 1.
    double Fraction();
    // From 0 to 1.
    float Value();
    int Range(int low, int high);
    float Range(float low, float high);

private:
    uint64_t state_;
};

// The game's one shared source. Usable from any thread.
class Random {
public:
    static double Fraction();
    static float Value();
    static int Range(int low, int high);
    static float Range(float low, float high);
    static Vec3 InsideUnitSphere();

    // Throws std::out_of_range for an empty list.
    template <class List>
    static decltype(auto) Pick(List& items) {
        if (std::empty(items)) throw std::out_of_range("Nothing to pick from");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <class List>
    static void Shuffle(List& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[Range(0, count)], items[count - 1]);
        }
    }

    // Without a seed, each run is different.
    static void Seed(uint64_t seed);
    // For tests: every draw is made from the fraction that `source` returns. Null restores the generator.
    static void Replace(std::function<double()> source);
};
