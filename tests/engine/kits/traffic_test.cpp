/*
 * Runs cars over small road networks and checks how they queue, turn, give way, come back into use
 * and keep moving. Lay creates a Traffic object without starting it, so a test can still change
 * its settings before Traffic::Initialize names the object that the traffic is kept around. From
 * then on each frame moves the cars, which the tests read through Traffic::Cars. Tests that lay
 * several networks destroy the old Traffic object in between. One test leaves Traffic out and
 * advances a TrafficFlow by hand, for full control over where cars start.
 */
#include "engine/kits/traffic/traffic.h"

#include <map>

#include "engine/kits/test_car.h"
#include "engine/kits/traffic/traffic_flow.h"
#include "engine/kits/traffic/traffic_light.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

constexpr float kBlock = 32;
constexpr float kHalfJunction = 5;
constexpr float kLaneOffset = 2;

// Two-way streets between 3 by 3 crossings, with the middle one at the origin.
std::vector<TrafficLane> Grid(bool hasLights) {
    std::vector<std::pair<Vec3, Vec3>> streets;
    for (int crossing = 0; crossing < 9; ++crossing) {
        // Column and row run from -1 to 1: crossing 5 has column 1 and row 0 and lies at (32, 0,
        // 0).
        const Vec3 from = Vec3(crossing % 3 - 1, 0, crossing / 3 - 1) * kBlock;
        for (Vec3 heading : {kRight, kForward, -kRight, -kForward}) {
            const Vec3 to = from + heading * kBlock;
            // Leaves out the streets that would lead off the grid.
            if (std::max(std::abs(to.x), std::abs(to.z)) <= kBlock) streets.emplace_back(from, to);
        }
    }
    std::vector<TrafficLane> lanes;
    for (const auto& [from, to] : streets) {
        const Vec3 heading = Normalized(to - from);
        // Points to the right of the heading: the lane towards +z runs at x +2 from the middle of
        // its street, the one towards -z at x -2.
        const Vec3 side = Cross(kUp, heading) * kLaneOffset;
        TrafficLane& lane = lanes.emplace_back();
        lane.points = {from + heading * kHalfJunction + side, to - heading * kHalfJunction + side};
        // The comparison gives phase 1 to lanes along x and phase 0 to those along z, so the two
        // directions take turns at a crossing.
        if (hasLights) lane.light = LightTiming{.phase = heading.x != 0};
        for (size_t next = 0; next < streets.size(); ++next) {
            // A lane leads into those that start at the crossing where it ends, except the one
            // straight back.
            if (streets[next].first == to && streets[next].second != from) lane.next.push_back(next);
        }
    }
    return lanes;
}

class TrafficTest : public EngineTest {
protected:
    void Lay(std::vector<TrafficLane> lanes, int carCount) {
        traffic = Object::CreateRoot("Traffic").Add<Traffic>();
        traffic->lanes = std::move(lanes);
        traffic->carTemplates = {Template("Car", BuildTestCar)};
        traffic->carCount = carCount;
        traffic->nearestSpawn = 0;
    }

    // Cars appear only at its start, at z 4.
    void LayStraightRoad(std::optional<LightTiming> light, int carCount) {
        // The gap from z 40 to 50 stands for the crossing, with the light at the end of the first
        // lane. The second lane leads nowhere.
        Lay({{.points = {{0, 0, 0}, {0, 0, 40}}, .next = {1}, .light = light}, {.points = {{0, 0, 50}, {0, 0, 300}}}},
            carCount);
        traffic->farthestSpawn = 5;
        traffic->recycleDistance = 200;
        Traffic::Initialize(player);
    }

    // Uses at, so a car that has not appeared yet ends the test with an exception instead of
    // reading past the end.
    static float Z(int car) { return Traffic::Cars().at(car)->object.Position().z; }

    Object& player = Object::CreateRoot("Player");
    Ref<Traffic> traffic;
};

// The wait that a car is counted on at a red line ends on the moment the light turns green, whatever the phase, the
// offset of the crossing or the sign of the time.
TEST(LightTiming, TheWaitUntilGreenEndsAsTheLightTurnsGreen) {
    const LightTiming timings[] = {{},
                                   {.phase = 1},
                                   {.phase = 2, .phaseCount = 3, .greenSeconds = 12.5f},
                                   {.phase = 1, .greenSeconds = 20, .offsetSeconds = -13.7f}};
    for (const LightTiming& light : timings) {
        // One phase lasts its green, the amber and the time when all are red; a cycle is one such
        // stretch per phase.
        const double cycle =
            (light.greenSeconds + LightTiming::kAmberSeconds + LightTiming::kAllRedSeconds) * light.phaseCount;
        for (double time = -60; time < 120; time += 0.37) {
            const double wait = light.SecondsUntilGreen(time);
            if (light.ColorAt(time) == LightColor::Green) {
                EXPECT_EQ(wait, 0) << light.phase << " " << time;
                continue;
            }
            ASSERT_GT(wait, 0) << light.phase << " " << time;
            EXPECT_LT(wait, cycle);
            // Looks a millisecond to either side of the promised moment, so a wait that is too
            // short fails as well as one that is too long.
            EXPECT_NE(light.ColorAt(time + wait - 1e-3), LightColor::Green) << light.phase << " " << time;
            EXPECT_EQ(light.ColorAt(time + wait + 1e-3), LightColor::Green) << light.phase << " " << time;
        }
    }
}

TEST_F(TrafficTest, CarsQueueAtRedAndGoOnGreen) {
    const float now = static_cast<float>(Time::Now());
    // Shifting by the present time starts the cycle with the test, whatever the clock shows. Phase
    // 1 first sits out the 20 seconds of green of phase 0, with the amber and the red after it, so
    // the cars still stand at 23 seconds and drive by 30.
    const LightTiming timing{.phase = 1, .greenSeconds = 20, .offsetSeconds = -now};
    auto& lamp = player.Add<TrafficLight>();
    lamp.timing = timing;
    lamp.red = player.AddChild("Red");
    lamp.green = player.AddChild("Green");
    LayStraightRoad(timing, 2);

    Play(23);
    // The body is 4 long, so at 38 its front is at the line at z 40. The next car stands 5.5
    // behind, which leaves a gap of 1.5.
    EXPECT_NEAR(Z(0), 38, 0.1f);
    EXPECT_NEAR(Z(1), 32.5f, 0.1f);
    EXPECT_TRUE(lamp.red->IsActive() && !lamp.green->IsActive());
    EXPECT_TRUE(Traffic::Cars()[0]->lights->brakeLights->IsActive());
    Play(7);
    EXPECT_GT(Z(1), 50);
    EXPECT_TRUE(lamp.green->IsActive() && !lamp.red->IsActive());
}

TEST_F(TrafficTest, CarsWaitForBodiesAndWalkersButNotForScenery) {
    Object& person = Object::CreateRoot("Person");
    person.SetPosition({0, 1, 25});
    person.Add<BoxCollider>();
    // Frozen, so the person neither falls, as there is no ground here, nor gets pushed.
    person.Add<PhysicsBody>().SetConstraints(Freeze::All);
    Object& walker = player.AddChild("Walker", {0, 1, 70});
    walker.Add<CharacterController>();
    // Has a collider but neither a body nor a controller, so the car has to drive on past z 45.
    player.AddChild("Banner", {0, 1, 45}).Add<BoxCollider>();
    LayStraightRoad({}, 1);

    Play(10);
    // The car stops about 4.5 short of whoever it waits for, here 25 and below 70, which puts its
    // front some 2.5 away.
    EXPECT_NEAR(Z(0), 20.5f, 1.5f);
    person.Move({5, 0, 0});
    Play(12);
    EXPECT_NEAR(Z(0), 65.5f, 1.5f);
}

// The corner of a crossing: a car that turns left out of the lane from +x waits for a person in its way round the turn,
// but not for one on the pavement at the corner, at whom its nose points halfway round.
TEST_F(TrafficTest, ATurningCarWaitsForWhoIsInItsWayAndNotForWhoIsAtTheCorner) {
    for (const auto& [where, isInTheWay] :
         {std::pair(Vec3(-4.5f, 1, -4.5f), false), std::pair(Vec3(-2, 1, -9), true)}) {
        Lay({{.points = {{40, 0, 2}, {7.5f, 0, 2}}, .next = {1}}, {.points = {{-2, 0, -5}, {-2, 0, -60}}}}, 1);
        // Reckoned from the player at (38, 30), a reach of 39 covers the first lane down to about
        // x 11 and nothing of the second, so the car appears before the turn and has to take it.
        traffic->farthestSpawn = 39;
        traffic->recycleDistance = 200;
        player.SetPosition({38, 0, 30});
        Object& person = Object::CreateRoot("Person");
        person.SetPosition(where);
        person.Add<BoxCollider>(Vec3(0.8f, 1.8f, 0.8f));
        person.Add<PhysicsBody>().SetConstraints(Freeze::All);
        Traffic::Initialize(player);
        Play(14);
        ASSERT_EQ(Traffic::Cars().size(), 1u);
        const Vec3 car = Traffic::Cars()[0]->object.Position();
        if (isInTheWay) {
            // The car leaves the turn towards -z, so a greater z means that it has stopped short
            // of the person.
            EXPECT_GT(car.z, where.z + 2) << car.z;
            EXPECT_EQ(Traffic::Cars()[0]->Speed(), 0);
        } else {
            EXPECT_LT(car.z, -20) << car.x << " " << car.z;
        }
        traffic->object.DestroyNow();
        person.DestroyNow();
    }
}

// Someone who waits at the roadside sees cars come by more often than a parked car there would.
TEST_F(TrafficTest, CarsAreDrawnToAPersonOnFootButNotToACar) {
    // Indexed by isOnFoot: element 0 counts for the parked car, element 1 for the person.
    int passes[2] = {};
    for (const bool isOnFoot : {true, false}) {
        Lay(Grid(true), 8);
        player.SetPosition({16, 0, 4.5f});  // beside the lane along +x, north of the middle crossing
        // The TrafficCar on the player is what makes the tracked object a car; StopDriving keeps
        // it parked.
        const Ref<TrafficCar> parked = isOnFoot ? nullptr : &player.Add<TrafficCar>();
        if (parked) parked->StopDriving();
        Traffic::Initialize(player);
        std::map<const TrafficCar*, bool> wasNear;
        for (int frame = 0; frame < 60 * 180; ++frame) {
            Step();
            for (const Ref<TrafficCar>& car : Traffic::Cars()) {
                // From z 4.5 a radius of 4 takes in the near lane at z 2 but not the far one at z
                // -2.
                const bool isNear = Length(WithY(car->object.Position() - player.Position(), 0)) < 4;
                // Counts a car when it comes near, not for each frame that it stays. A car seen
                // for the first time counts as having been away, since the map starts it at false.
                passes[isOnFoot] += isNear && !wasNear[car.Get()];
                wasNear[car.Get()] = isNear;
            }
        }
        traffic->object.DestroyNow();
        if (parked) parked->RemoveNow();
    }
    EXPECT_GT(passes[true], passes[false] * 3 / 2) << passes[true] << " " << passes[false];
}

// Wherever someone waits beside a lane, on the edge of the grid too, where cars pass him only in the one direction, a
// car comes by soon. He walks from place to place, as a person does, with the traffic round him.
TEST_F(TrafficTest, ACarComesBySoonWhereverAPersonWaitsBesideALane) {
    constexpr float kSoon = 25;  // in this small grid, with red for half the time
    Lay(Grid(true), 8);
    // Keeps cars from appearing right beside him, so a car that passes has really driven there.
    traffic->nearestSpawn = 28;
    const Vec3 places[] = {{16, 0, 4.5f}, {-36, 0, 12}, {-20, 0, -36},   {36, 0, -12},
                           {4.5f, 0, 20}, {-12, 0, 36}, {-4.5f, 0, -16}, {36, 0, 20}};
    player.SetPosition(places[0]);
    Traffic::Initialize(player);
    Play(10);
    for (const Vec3& place : places) {
        // The heading is fixed at the start of the walk. A step of 5 is taken only while more than
        // 5 remain, so he cannot overshoot and walk on without end; the rest is made up by placing
        // him.
        for (const Vec3 from = player.Position(); Distance(player.Position(), place) > 5;) {
            player.Move(Normalized(place - from) * 5.0f);
            Play(1);
        }
        player.SetPosition(place);
        const auto isComingBy = [&] {
            const auto cars = Traffic::Cars();
            return std::ranges::any_of(
                cars, [&](const Ref<TrafficCar>& car) { return Length(WithY(car->object.Position() - place, 0)) < 4; });
        };
        EXPECT_TRUE(PlayUntil(isComingBy, kSoon)) << place.x << " " << place.z;
        Play(2);
    }
}

TEST_F(TrafficTest, AHeldCarStopsWhereItIsWithTheCarsBehindQueuedAndDrivesOnWhenLetGo) {
    LayStraightRoad({}, 2);
    Play(4);
    TrafficCar& first = *Traffic::Cars().at(0);
    ASSERT_GT(first.Speed(), 1);
    first.Hold(true);
    Play(1);
    // Noted after a second, which leaves the car time to brake; from then on it must not move at
    // all.
    const float heldAt = Z(0);
    Play(5);
    EXPECT_EQ(first.Speed(), 0);
    EXPECT_EQ(Z(0), heldAt);
    EXPECT_LT(Z(1), heldAt - first.length);
    // Holding is not leaving the traffic: the component stays enabled.
    EXPECT_TRUE(first.IsEnabled());

    first.Hold(false);
    Play(3);
    EXPECT_GT(Z(0), heldAt + 5);
    // Out of the traffic, it forgets the hold.
    first.Hold(true);
    first.StopDriving();
    EXPECT_FALSE(first.IsHeld());
}

TEST_F(TrafficTest, ABusyGridFlowsSmoothlyWithoutCrashesOrJams) {
    for (bool hasLights : {true, false}) {
        Lay(Grid(hasLights), 20);
        Traffic::Initialize(player);
        Play(3);
        // A copy, so index i means the same car throughout, even if the traffic's own list
        // changes.
        const std::vector<Ref<TrafficCar>> cars = Traffic::Cars();
        ASSERT_EQ(cars.size(), 20u);

        std::vector<float> driven(cars.size());
        for (int frame = 0; frame < 60 * 180; ++frame) {
            std::vector<std::pair<Vec3, Quat>> before;
            for (const auto& car : cars) before.emplace_back(car->object.Position(), car->object.Rotation());
            Step();
            for (size_t i = 0; i < cars.size(); ++i) {
                const Object& car = cars[i]->object;
                const Vec3 move = car.Position() - before[i].first;
                // At 60 frames a second this allows 7.2 a second, and the limit below 120 degrees
                // a second, so a car that jumps or snaps round is caught.
                ASSERT_LT(Length(move), 0.12f);
                ASSERT_LT(Angle(car.Rotation(), before[i].second), 2);
                // Counts only the last of the three minutes, so a jam that builds up late is not
                // hidden by a good start.
                if (frame > 60 * 120) driven[i] += Dot(move, car.Forward());
                if (frame % 10 != 0) continue;
                // Child 0 is the body box of BuildTestCar. Triggers are skipped because each car's
                // front trigger reaches out ahead of it and may well touch the next car.
                const auto hit = Physics::Overlap(*car.Child(0).Get<Collider>(), LayerMask::All(), Triggers::Skip);
                ASSERT_TRUE(hit.empty()) << frame << " " << car.Position().x << " " << car.Position().z;
            }
        }
        EXPECT_GT(*std::min_element(driven.begin(), driven.end()), 50) << hasLights;
        traffic->object.DestroyNow();
    }
}

// Cars that follow each other into a turn would otherwise hold it claimed without a break.
TEST_F(TrafficTest, ACarThatWaitsToCrossIsLetThroughAStreamOfTurningCars) {
    const std::vector<TrafficLane> lanes = {
        {.points = {{0, 0, -40}, {0, 0, -5}}, .next = {1}},
        {.points = {{0, 0, 5}, {0, 0, 40}}},
        {.points = {{2, 0, 60}, {2, 0, 5}}, .next = {3}},  // turns across the first lane's way
        {.points = {{-5, 0, -2}, {-40, 0, -2}}},
    };
    TrafficFlow flow(lanes);
    std::vector<Ref<TrafficCar>> cars;
    const auto addCar = [&](int lane, float distance) {
        TrafficCar& car = *Template("Car", BuildTestCar).Instantiate().Get<TrafficCar>();
        car.StartDriving();
        for (const RoadSpot& spot : flow.Network().Spots()) {
            // The distance is compared exactly, so it has to be one at which the network has a
            // spot. Otherwise no car is added, which the count below would show.
            if (spot.road->points.front() == lanes[lane].points.front() && spot.distance == distance)
                flow.Add(car, spot);
        }
        cars.emplace_back(car);
    };
    addCar(0, 19);
    // Places six cars, at 49, 43, 37, 31, 25 and 19 along the turning lane; the last is as far
    // along its lane as the car that wants to cross.
    for (float distance = 49; distance > 15; distance -= 6) addCar(2, distance);
    ASSERT_EQ(flow.Cars().size(), 7);

    const auto hasCrossed = [](const Ref<TrafficCar>& car) { return car->object.Position().z > 5; };
    const auto hasTurned = [](const Ref<TrafficCar>& car) { return car->object.Position().x < -5; };
    // Advances the flow directly, for at most 20 seconds, and stops as soon as the first car is
    // across.
    for (int frame = 0; frame < 60 * 20 && !hasCrossed(cars[0]); ++frame) flow.Advance(1 / 60.0f);
    EXPECT_TRUE(hasCrossed(cars[0]));
    // Counted at the moment of crossing: at most two of the six turning cars may have gone first.
    EXPECT_LE(std::count_if(cars.begin() + 1, cars.end(), hasTurned), 2);
}

TEST_F(TrafficTest, CarsFollowTheTrackedObjectAndAreUsedAgain) {
    Lay({{.points = {{0, 0, -100}, {0, 0, 2000}}}}, 3);
    traffic->nearestSpawn = 28;
    Traffic::Initialize(player);
    Object& other = player.AddChild("Other", {0, 0, 1000});
    for (Object* tracked : {&player, &other}) {
        Traffic::SetTracked(*tracked);
        Step();
        ASSERT_TRUE(PlayUntil([] { return Traffic::Cars().size() == 3; }));
        // The extra 1 allows for what a car drives before it is found too far away.
        for (int car = 0; car < 3; ++car) EXPECT_NEAR(Z(car), tracked->Position().z, traffic->recycleDistance + 1);
        EXPECT_GT(std::abs(Z(2) - tracked->Position().z), 27);
    }
    // The cars around the second object are the three from before, moved, not new ones.
    EXPECT_EQ(traffic->object.ChildCount(), 3);
}

TEST_F(TrafficTest, AWreckComesBackAndATakenCarIsLeftAloneUntilItIsFar) {
    LayStraightRoad({}, 1);
    Play(4);
    const Ref<TrafficCar> car = Traffic::Cars().at(0);
    const Ref<PhysicsBody> body = car->object.Get<PhysicsBody>();
    // Inactive and out of the traffic is how a wreck looks here; the traffic takes the same car
    // back and runs it again.
    car->object.SetActive(false);
    Traffic::RemoveCar(*car);
    car->StopDriving();
    Play(5);
    EXPECT_EQ(Traffic::Cars().at(0), car);
    EXPECT_TRUE(car->IsRunning() && body->IsKinematic());

    Traffic::RemoveCar(*car);
    // Removing a car twice must do no harm. This time it stays active, so it counts as taken and
    // the traffic keeps its hands off it.
    Traffic::RemoveCar(*car);
    car->StopDriving();
    // There is no ground in this test, and the body, no longer kinematic, would fall.
    body->SetConstraints(Freeze::PositionY);
    const Vec3 takenAt = car->object.Position();
    Play(2);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(car->object.Position(), takenAt);
    EXPECT_NE(Traffic::Cars().at(0), car);

    // Farther away than the recycle distance of 200, so the abandoned car is destroyed and its Ref
    // turns false.
    player.SetPosition({500, 0, 0});
    Step(2);
    EXPECT_FALSE(car);
}

TEST_F(TrafficTest, IsHarmlessUninitialisedAndRefusesBrokenLanes) {
    const Ref<TrafficCar> stray = Template("Car", BuildTestCar).Instantiate().Get<TrafficCar>();
    // Run three times: with no Traffic object, with one that was not initialised, and with one
    // that was. Each run ends in Dispose, so the next also starts from a disposed state.
    const auto useAll = [&] {
        Traffic::SetTracked(player);
        Traffic::RemoveCar(*stray);
        Play(0.5);
        Traffic::Dispose();
        Step();
    };
    Traffic::Initialize(player);
    useAll();
    Lay(Grid(true), 5);
    useAll();
    Traffic::Initialize(player);
    useAll();
    EXPECT_EQ(traffic->object.ChildCount(), 0);
    EXPECT_TRUE(stray);

    // The grid has far fewer than 999 lanes; the second case is a lane without points.
    traffic->lanes[0].next = {999};
    EXPECT_THROW(Traffic::Initialize(player), std::invalid_argument);
    traffic->lanes = {{}};
    EXPECT_THROW(Traffic::Initialize(player), std::invalid_argument);
}

}  // namespace
