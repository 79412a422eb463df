/*
 * Checks the town while it is running: where cars and walkers go, whether walkways and buy points
 * are free, how the pickup drives, how much is drawn and where house markers answer. Places are
 * judged by the voxels under and above them, with the ground layer at height 27 and the space for
 * feet starting at 28. Each test enters the village first and then moves the player or the car to
 * the spot it needs.
 */
#include "engine/kits/traffic/traffic.h"
#include "engine/kits/traffic/traffic_car.h"
#include "engine/render/drawing.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/creatures/city/player_car.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/creatures/streets/pedestrians.h"
#include "game/village/houses/house_manager.h"
#include "game/village/houses/house_point.h"
#include "game/world/environment/vantrel_environment.h"
#include "support/game_test.h"

namespace {

class CityTest : public GameTest {
protected:
    void SetUp() override { Run("include village/enter.steps"); }

    // Keeps the place's x and z and replaces its height, so callers can pass positions of objects
    // whatever height they stand at.
    static Voxel At(Vec3 place, float y) { return VantrelEnvironment::instance->GetVoxel(WithY(place, y)); }
    static bool IsPavement(Vec3 place) { return At(place, 27).type().name == "PavementNormal"; }
    static bool IsRoad(Vec3 place) {
        const std::string& name = At(place, 27).type().name;
        // Road blocks come in several variants, so the beginning of the name is compared.
        return name.starts_with("Asphalt") || name.starts_with("Crossing") || name.starts_with("RoadLine");
    }
    // The road, its kerb or the pavement.
    static bool IsStreet(Vec3 place) {
        return IsRoad(place) || IsPavement(place) || At(place, 27).type().name == "KerbNormal";
    }
    static bool IsClear(Vec3 place) {
        // Three free cells above the ground, 28 to 30, count as room to pass.
        return At(place, 28).isEmpty() && At(place, 29).isEmpty() && At(place, 30).isEmpty();
    }
};

TEST_F(CityTest, CarsStayOnTheRoadsAndWalkersOnThePavements) {
    Run("stand 568,28,614");
    for (int second = 0; second < 45; ++second) {
        Play(1);
        // The list is fetched anew each second, since cars may come and go while the game plays.
        for (const Ref<TrafficCar>& car : Traffic::Cars()) {
            const Vec3 place = car->object.Position();
            ASSERT_TRUE(IsRoad(place) && IsClear(place)) << place.x << "," << place.z;
        }
        for (const auto& walker : Scene::FindComponents<pedrano::WaypointNavigator>()) {
            const Vec3 place = walker->object.Position();
            ASSERT_TRUE(IsPavement(place)) << place.x << "," << place.z;
        }
    }
    // Without these two checks an empty town would pass, as the loops above would have nothing to
    // examine.
    EXPECT_FALSE(Traffic::Cars().empty());
    EXPECT_TRUE(Scene::FindComponent<pedrano::WaypointNavigator>());
}

TEST_F(CityTest, NothingStandsOnAWalkwayOrABuyPoint) {
    const auto waypoints = Scene::FindComponents<pedrano::Waypoint>();
    ASSERT_FALSE(waypoints.empty());
    for (const auto& waypoint : waypoints) {
        // The next waypoint is used unchecked, so every waypoint must lead on to another.
        const Vec3 from = waypoint->object.Position(), to = waypoint->nextWaypoint->object.Position();
        for (float share = 0; share < 1; share += 0.1f) {
            // Two opposite corners, 0.5 * 0.9 = 0.45 to each side on both axes, stand for the
            // width of a walker, so a block that only brushes the path is found too.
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

TEST_F(CityTest, ThePickupLeavesItsLayByAndIsDrivenRoundAStreetBlock) {
    // Other cars are removed so that none can block the pickup or push it off its route.
    Traffic::Dispose();
    Run("include creatures/take_pickup.steps");
    const Object& car = PlayerController::Instance->currentCar->object;
    const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
    // Straight out of the lay-by and through the gateway, then round the block south of the village road in the right
    // half, turning right at each corner, and back to the road it came by.
    const std::vector<Vec2> route = {flat(car.Position()), {504, 602.5f}, {510, 605}, {542, 605},
                                     {548, 599},           {548, 576},    {542, 570}, {519, 570},
                                     {513, 576},           {513, 599},    {519, 605}, {535, 605}};
    // The point on the route so far ahead of the car's nearest point on its current leg.
    size_t leg = 0;
    // Keeps its place in `leg`, which only moves forward, once the car is within 4 units of the
    // leg's end. It stops at the last leg, so route[leg + 1] stays valid.
    const auto aim = [&](Vec2 at, float ahead) {
        while (leg + 2 < route.size() && glm::distance(at, route[leg + 1]) < 4) ++leg;
        const Vec2 from = route[leg], to = route[leg + 1], along = glm::normalize(to - from);
        // The distance along the leg, plus the look-ahead. At (538.5, 605) the car is 3.5 from the
        // corner, so the next leg is already current: -2.5 + 4 gives a target about 1.5 units down
        // the diagonal.
        float reach = glm::dot(at - from, along) + ahead;
        for (size_t next = leg; next + 1 < route.size(); ++next) {
            const float length = glm::distance(route[next], route[next + 1]);
            if (reach <= length) return route[next] + glm::normalize(route[next + 1] - route[next]) * reach;
            // What is left over after this leg is carried on to the next, so the target can lie
            // round a corner.
            reach -= length;
        }
        return route.back();
    };

    Vec2 last = flat(car.Position());
    // Ends when the last leg is reached and its end is within 2 units. Both are needed, because
    // the route crosses its own beginning.
    for (float seconds = 0; leg + 2 < route.size() || glm::distance(last, route.back()) > 2; seconds += 0.05f) {
        ASSERT_LT(seconds, 40) << "stuck at " << last.x << "," << last.y;
        const Vec2 heading = glm::normalize(flat(car.Forward())), wanted = glm::normalize(aim(last, 4) - last);
        // The cross product of heading and wanted direction: its sign gives the side to turn to.
        // Heading (1, 0) with wanted (0, 1) gives 1, which steers with A. Below 0.05 the car goes
        // straight, which keeps it from swinging to and fro.
        const float turn = heading.x * wanted.y - heading.y * wanted.x;
        const std::string steer = std::abs(turn) < 0.05f ? "" : turn > 0 ? "A" : "D";
        // `last` still holds the position from before the previous step, so this is the distance
        // of one step. It must be read before `last` is updated below.
        const bool slow = glm::distance(flat(car.Position()), last) < 0.25f;  // 5 a second
        const std::string keys = slow ? (steer.empty() ? "W" : "W+" + steer) : steer;
        last = flat(car.Position());
        // With no key to hold, time is simply played on, so both ways advance the same 0.05
        // seconds.
        keys.empty() ? Play(0.05) : Run("key " + keys + " 0.05");

        const Vec3 place = car.Position();
        ASSERT_NEAR(place.y, 28, 0.5f) << place.x << "," << place.z;
        // The lay-by and the gateway are not street, so the check begins east of them.
        if (place.x > 506) ASSERT_TRUE(IsStreet(place)) << place.x << "," << place.z;
    }
}

TEST_F(CityTest, ThePickupWaitsBehindAPopupWhileItsKeyIsHeld) {
    Run("include creatures/take_pickup.steps");
    const Object& car = PlayerController::Instance->currentCar->object;
    // Lets the pickup come to rest first, so that later movement comes from the key.
    Play(1);
    const Vec3 parked = car.Position();
    Run(R"(tap "Quests"
           until object UIQuest
           key W 2)");
    EXPECT_LT(glm::distance(car.Position(), parked), 0.2f);
    Run(R"(key Escape
           until no object UIQuest
           key W 2)");
    // The same key for the same time now moves the car, which proves that the popup was what held
    // it before.
    EXPECT_GT(glm::distance(car.Position(), parked), 2);
}

TEST_F(CityTest, TheBusiestViewsStayWithinTheTriangleBudget) {
    for (const char* view : {"442,28,606\nlook 442,29,650", "425,28,606\nlook 500,29,606",
                             "505,28,606\nlook 600,29,620", "668,28,644\nlook 600,29,630"}) {
        Run(fmt::format("stand {}\nwait 4", view));
        // Draws the current view, so the statistics read next belong to it and not to an earlier
        // frame.
        Drawing::ReadScreen();
        EXPECT_LT(Drawing::LastStatistics().triangles, 120'000) << view;
    }
}

// A house's marker answers a player who stands on its disc, and nobody beside it, from whichever side.
TEST_F(CityTest, AHouseMarkerAnswersOnItsDiscAndNotBesideIt) {
    Run("stand 639,28,612");
    const auto markers = Scene::FindComponents<HousePoint>();
    // Several markers may be in the scene, so the one wanted is found by its house and must be
    // active.
    const auto honey = std::ranges::find_if(markers, [](const auto& marker) {
        return marker->object.IsActive() && marker->myHouse.houseName == "Honey Cottage";
    });
    ASSERT_NE(honey, markers.end());
    const Vec3 middle = (*honey)->object.Position();
    // The disc is the lowest of the marker's lights, on a cylinder one unit across.
    const float disc = (*honey)->object.FindChild("Light")->LocalScale().x / 2;
    Object& panel = *Scene::Find("BuyHouse");
    Object& player = Player::Instance->object;
    // The diagonal is normalized so that its distance means the same as on the axes. Unscaled, it
    // would put the player about 1.41 times as far out.
    for (const Vec2& side : {Vec2(1, 0), Vec2(0, -1), Normalized(Vec2(-1, 1))}) {
        // Stepping from just inside to just outside on each side makes the panel open and close
        // again three times, so an answer left over from the previous side cannot pass.
        for (const auto& [distance, answers] : {std::pair(disc - 0.15f, true), std::pair(disc + 0.15f, false)}) {
            player.SetPosition(middle + Vec3(side.x, 0, side.y) * distance + kUp * 1.1f);
            Play(0.3);
            EXPECT_EQ(panel.IsActive(), answers) << side.x << "," << side.y << " at " << distance << " m";
        }
    }
}

}  // namespace
