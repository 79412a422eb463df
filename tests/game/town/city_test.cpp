#include "engine/kits/traffic/traffic.h"
#include "engine/kits/traffic/traffic_car.h"
#include "engine/render/drawing.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/creatures/streets/pedestrians.h"
#include "game/village/houses/house_manager.h"
#include "game/world/environment/vantrel_environment.h"
#include "support/game_test.h"

namespace {

class CityTest : public GameTest {
protected:
    void SetUp() override { Run("include village/enter.steps"); }

    static Voxel At(Vec3 place, float y) { return VantrelEnvironment::instance->GetVoxel(WithY(place, y)); }
    static bool IsPavement(Vec3 place) { return At(place, 27).type().name == "PavementNormal"; }
    static bool IsRoad(Vec3 place) {
        const std::string& name = At(place, 27).type().name;
        return name.starts_with("Asphalt") || name.starts_with("Crossing") || name.starts_with("RoadLine");
    }
    static bool IsClear(Vec3 place) {
        return At(place, 28).isEmpty() && At(place, 29).isEmpty() && At(place, 30).isEmpty();
    }
};

TEST_F(CityTest, CarsStayOnTheRoadsAndWalkersOnThePavements) {
    Run("stand 568,28,614");
    for (int second = 0; second < 45; ++second) {
        Play(1);
        for (const Ref<TrafficCar>& car : Traffic::Cars()) {
            const Vec3 place = car->object.Position();
            ASSERT_TRUE(IsRoad(place) && IsClear(place)) << place.x << "," << place.z;
        }
        for (const auto& walker : Scene::FindComponents<pedrano::WaypointNavigator>()) {
            const Vec3 place = walker->object.Position();
            ASSERT_TRUE(IsPavement(place)) << place.x << "," << place.z;
        }
    }
    EXPECT_FALSE(Traffic::Cars().empty());
    EXPECT_TRUE(Scene::FindComponent<pedrano::WaypointNavigator>());
}

TEST_F(CityTest, NothingStandsOnAWalkwayOrABuyPoint) {
    const auto waypoints = Scene::FindComponents<pedrano::Waypoint>();
    ASSERT_FALSE(waypoints.empty());
    for (const auto& waypoint : waypoints) {
        const Vec3 from = waypoint->object.Position(), to = waypoint->nextWaypoint->object.Position();
        for (float share = 0; share < 1; share += 0.1f) {
            for (const Vec3& aside : {Vec3(0.5f, 0, 0.5f), Vec3(-0.5f, 0, -0.5f)}) {
                const Vec3 place = from + (to - from) * share + aside * 0.9f;
                EXPECT_TRUE(IsClear(place)) << place.x << "," << place.z;
            }
        }
    }
    ASSERT_EQ(HouseManager::Instance->allItems.size(), 6u);
    for (const auto& house : HouseManager::Instance->allItems) {
        EXPECT_TRUE(IsPavement(house.buyPoint) && IsClear(house.buyPoint)) << house.houseName;
    }
}

TEST_F(CityTest, TheBusiestViewsStayWithinTheTriangleBudget) {
    for (const char* view : {"442,28,606\nlook 442,29,650", "425,28,606\nlook 500,29,606",
                             "505,28,606\nlook 600,29,620", "668,28,644\nlook 600,29,630"}) {
        Run(fmt::format("stand {}\nwait 4", view));
        Drawing::ReadScreen();
        EXPECT_LT(Drawing::LastStatistics().triangles, 120'000) << view;
    }
}

}  // namespace
