/*
 * Checks two rules by plain calls, with no world running: what a teleport costs at a given
 * distance, and how squarely a building site must be faced to count as in view.
 */
#include <gtest/gtest.h>

#include "game/village/buildings/building_state_display.h"
#include "game/village/map/ui_minimap.h"

namespace {

TEST(TeleportConfig, ThePriceRisesBetweenTheTwoRanges) {
    // Between 100 and 800 the price climbs evenly from 100 to 1000 and fractions round up: 101
    // gives 100 + 900 / 700, about 101.29, so 102.
    for (const auto& [distance, price] :
         {std::pair(50, 100), {100, 100}, {101, 102}, {450, 550}, {800, 1000}, {900, 1000}}) {
        EXPECT_EQ(UIMinimap::TeleportConfig().CalcCost(distance), price) << distance;
    }
}

TEST(BuildingStateDisplay, AFartherSiteMustBeFacedMoreDirectly) {
    const BuildingInstance site{.From = {0, 0, -2}, .To = {4, 4, 2}};
    const auto shows = [&](int blocksAway, float degreesOff) {
        const Vector3i cell(-blocksAway, 0, 0);
        const float angle = degreesOff * kDegreesToRadians;
        return BuildingStateDisplay::IsInView(site, cell, cell, {std::cos(angle), 0, std::sin(angle)});
    };
    EXPECT_TRUE(shows(2, 180));
    EXPECT_TRUE(shows(3, 100));
    EXPECT_FALSE(shows(3, 110));
    EXPECT_TRUE(shows(11, 55));
    EXPECT_FALSE(shows(11, 60));
    EXPECT_FALSE(shows(12, 0));
}

}  // namespace
