/*
 * Checks which house area a position belongs to and which markers show near the player. Two houses
 * 100 apart are parsed from text, and MarkersAt moves a walker about and updates the manager by
 * hand.
 */
#include "game/village/houses/house_manager.h"

#include "engine/kits/template_pool.h"
#include "engine/scene/object.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/village/houses/house_point.h"
#include "support/engine_test.h"

namespace {

class HouseManagerTest : public EngineTest {
protected:
    HouseManagerTest() {
        Object::CreateRoot("Pool").Add<TemplatePool>(PoolId::Item);
        houses.radius = 10;
        houses.allItems = HouseManager::ParseHouses(
            "name,price,currency,x,y,z,sizeX,sizeY,sizeZ,buyX,buyY,buyZ\n"
            "Near,100,gold,0,30,0,8,8,8,0,28,5\n"
            "Far,5,gems,100,30,0,8,8,8,100,28,5\n");
    }

    // The names on the markers, after standing there for a while.
    std::string MarkersAt(float x, double seconds = 0.6) {
        // Time passes before the move, because an update that comes too soon after the last is
        // ignored: 0.2 seconds is too short, 0.6 is enough.
        Play(seconds);
        walker.SetPosition({x, 0, 5});
        houses.UpdateItem(walker);
        std::string names;
        for (const auto& marker : houses.object.GetAllInChildren<HousePoint>()) names += marker->myHouse.houseName;
        return names;
    }

    HouseManager& houses = *Instantiate(HouseManager::kTemplate).Get<HouseManager>();
    Object& walker = Object::CreateRoot("Walker");
};

TEST_F(HouseManagerTest, AnAreaReachesToAnyHeightAndIsMineOnceBought) {
    // The area is 8 wide around 0, so it ends at 4, edge included. Height does not count.
    EXPECT_TRUE(houses.HasInHousePoint({4, 100, 0}));
    EXPECT_FALSE(houses.HasInHousePoint({4.1, 28, 0}));

    houses.allItems[1].SetUnlock(true);
    EXPECT_FALSE(houses.HasInMyHousePoint({0, 28, 0}));
    EXPECT_TRUE(houses.HasInMyHousePoint({100, 0, 0}));
}

TEST_F(HouseManagerTest, MarkersFollowThePlayerWhileBuildingInTheCityIsOff) {
    EXPECT_EQ(MarkersAt(0), "");

    PlayerPrefsUtil::EnableBuildInCity.Set(false);
    // The buying point has the walker's z, so x alone gives the distance. At exactly 10, the
    // radius, a marker neither appears nor goes away.
    EXPECT_EQ(MarkersAt(10), "") << "the edge changes nothing";
    EXPECT_EQ(MarkersAt(9), "Near");
    EXPECT_EQ(MarkersAt(10), "Near");
    EXPECT_EQ(MarkersAt(100, 0.2), "Near") << "too soon";
    EXPECT_EQ(MarkersAt(100), "Far");
}

}  // namespace
