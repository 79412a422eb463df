/*
 * Checks that the map keeps insertion order, that references to its values stay good, and that
 * copies stand alone.
 */
#include "base/ordered_map.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsOrderAndReferencesThroughChanges) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    int& kept = map["m"];
    map["z"] = 4;
    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("a"), 0u);
    // An erased key that returns goes to the end, while assigning to "z" left it in its place.
    map["a"] = 5;
    EXPECT_FALSE(map.try_emplace("m", 9).second);
    EXPECT_THAT(map, ElementsAre(Pair("z", 4), Pair("m", 3), Pair("a", 5)));

    // Growing by 1000 entries must not move the value that `kept` refers to.
    for (int i = 0; i < 1000; ++i) map[std::to_string(i)] = i;
    EXPECT_EQ(FindIn(map, "m"), &kept);
    EXPECT_EQ(ValueOr(map, "absent", -1), -1);
}

TEST(OrderedMap, ACopyOwesNothingToItsOriginal) {
    auto original = std::make_unique<OrderedMap<std::string, int>>();
    (*original)["key"] = 1;
    OrderedMap<std::string, int> copy;
    copy = *original;
    (*original)["key"] = 2;
    original.reset();

    auto moved = std::move(copy);
    EXPECT_EQ(moved.at("key"), 1);
}

}  // namespace
