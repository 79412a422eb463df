/*
 * Checks the generator's fixed outputs, seeding, the bounds of ranges and the evenness of
 * shuffles. The tests share the one global source behind Random, so each seeds or replaces it
 * first.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

// Generated worlds depend on these, which are the published outputs of SplitMix64.
TEST(Random, TheGeneratorNeverChanges) {
    RandomGenerator generator(1234567);
    EXPECT_EQ(generator.Bits(), 6457827717110365317u);
    EXPECT_EQ(generator.Bits(), 3203168211198807973u);
}

TEST(Random, OneSeedRepeatsUnseededGeneratorsToo) {
    auto run = [](uint64_t seed) {
        Random::Seed(seed);
        return std::pair{Random::Value(), RandomGenerator().Bits()};
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1).second, run(2).second);
}

TEST(Random, IntegersExcludeAndFloatsIncludeTheUpperBound) {
    // With the source at its top, the integer range -3 to 5 gives 4 and the float range gives its
    // upper bound itself.
    Random::Replace([] { return 1.0; });
    EXPECT_EQ(Random::Range(-3, 5), 4);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // This span does not fit in an int, so the width has to be computed in a wider type.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    Random::Replace([] { return 0.0; });
    EXPECT_EQ(Random::Range(-3, 5), -3);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    Random::Replace(nullptr);
}

TEST(Random, ShufflesEvenly) {
    Random::Seed(3);
    std::map<std::string, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        Random::Shuffle(letters);
        ++counts[letters];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Each of the 6 orders is expected 1000 times with a standard deviation of about 29, so 120
    // allows some four of them.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 120) << order;
}

}  // namespace
