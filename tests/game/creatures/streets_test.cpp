#include "creature_test.h"
#include "engine/input/input.h"
#include "engine/kits/traffic/traffic.h"
#include "engine/kits/traffic/traffic_car.h"
#include "engine/kits/traffic/traffic_light.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/element.h"
#include "engine/ui/widgets/button.h"
#include "game/creatures/camera/lens_clearance.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/cars/car_template.h"
#include "game/creatures/cars/ui_input.h"
#include "game/creatures/cars/vehicle_component.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/city/player_car.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/streets/pedestrians.h"
#include "game/creatures/streets/streets_template.h"
#include "game/screens/hud/ui_in_game.h"
#include "support/sanitizers.h"

namespace {

Object& LayStreets(const StreetPlan& plan) {
    return Template("Streets", [=](Object& root) { BuildStreets(root, plan); }).Instantiate();
}

using Walkers = GameTest;

TEST_F(Walkers, TurnRoundAtBothEndsOfALineWithoutGroundAndGoWithTheStreets) {
    Object& streets = LayStreets({.waypoints = "name,x,y,z,width,next,branches\n"
                                               "a,0,28,0,1,b,\nb,0,28,4,1,c,\nc,0,28,8,1,,\n"});
    Step(2);
    const Ref<Object> walker = streets.GetInChildren<pedrano::WaypointNavigator>()->object;
    for (float z : {8, 0, 8}) {
        EXPECT_TRUE(PlayUntil([&] { return Distance(walker->Position(), Vec3(0, 28, z)) < 0.8f; }, 20)) << z;
    }
    streets.DestroyNow();
    EXPECT_FALSE(walker);
}

// A line of the pavement runs through where the player stands: the walker goes round, at arm's length, both ways.
TEST_F(CreatureTest, WalkersGoRoundThePlayerWhoStandsInTheirWay) {
    Object& streets = LayStreets({.waypoints = "name,x,y,z,width,next,branches\n"
                                               "a,442.5,90,604.5,0.01,b,\nb,442.5,90,622.5,0.01,,\n"});
    StandAt({0, 0, 7});
    const Vec3 player = Me().object.Position();
    const Ref<Object> walker = streets.GetInChildren<pedrano::WaypointNavigator>()->object;
    float nearest = 100;
    for (float z : {622.5f, 604.5f, 622.5f}) {
        EXPECT_TRUE(PlayUntil(
            [&] {
                nearest = std::min(nearest, Length(WithY(walker->Position() - player, 0)));
                return Distance(WithY(walker->Position(), 0), Vec3(442.5f, 0, z)) < 0.8f;
            },
            30))
            << z;
    }
    EXPECT_GT(nearest, 0.95f);
    EXPECT_LT(Length(WithY(Me().object.Position() - player, 0)), 0.2f);  // nobody shoved the player aside
}

// The end of a line lies where the player stands. The walker turns there at arm's length instead of pressing against
// him, face to face with his eyes.
TEST_F(CreatureTest, AWalkerWhoseWayEndsAtThePlayerTurnsBeforeHim) {
    Object& streets = LayStreets({.waypoints = "name,x,y,z,width,next,branches\n"
                                               "a,442.5,90,604.5,0.01,b,\nb,442.5,90,613.5,0.01,,\n"});
    StandAt({0, 0, 7});
    const Vec3 player = Me().object.Position();
    const Ref<Object> walker = streets.GetInChildren<pedrano::WaypointNavigator>()->object;
    float nearest = 100;
    const auto within = [&](float z, float reach) {
        return PlayUntil(
            [&] {
                nearest = std::min(nearest, Length(WithY(walker->Position() - player, 0)));
                return Distance(WithY(walker->Position(), 0), Vec3(442.5f, 0, z)) < reach;
            },
            30);
    };
    EXPECT_TRUE(within(613.5f, 2));
    EXPECT_TRUE(within(604.5f, 0.8f)) << "back to the other end";
    EXPECT_TRUE(within(613.5f, 2));
    EXPECT_GT(nearest, 0.95f);
}

// A passer-by who comes right up to the lens, here at the player's side, is left out of the picture until they step
// away, as a creature is.
TEST_F(CreatureTest, APasserByAtTheLensIsLeftOutOfThePicture) {
    Object& streets = LayStreets({.waypoints = "name,x,y,z,width,next,branches\n"
                                               "a,442.5,90,620.5,0.01,b,\nb,442.5,90,630.5,0.01,,\n"});
    Step(2);
    Object& walker = streets.GetInChildren<pedrano::WaypointNavigator>()->object;
    const auto drawn = [&] {
        int count = 0;
        for (const Ref<Renderer>& renderer : walker.GetAllInChildren<Renderer>()) count += renderer->IsEnabled();
        return count;
    };
    const int whole = drawn();
    ASSERT_GT(whole, 0);
    for (int frame = 0; frame < 10; ++frame) {
        walker.SetPosition(Eye().object.Position() + Eye().object.Right() * 0.5f - kUp * 1.6f);
        Step();
    }
    EXPECT_EQ(drawn(), 0);
    walker.SetPosition(Eye().object.Position() + Eye().object.Forward() * 4.0f - kUp * 1.6f);
    Step(2);
    EXPECT_EQ(drawn(), whole);
}

struct Cars : CreatureTest {
    // One lane along the floor, which ends at a light beside the player, and one car on it.
    VehicleComponent& AwaitCar() {
        Fill({-6, -1, -12}, {6, -1, 70}, 1);
        World().object.Root().FindChild("Streets")->DestroyNow();
        Traffic& traffic = *LayStreets({.lanes = "name,next,phase,offset,points\nmain,,0,0,445 90 670|445 90 604.5\n"})
                                .GetInChildren<Traffic>();
        traffic.carCount = 1;
        traffic.extraCarsForAPerson = 0;
        Traffic::Initialize(Me().object);
        EXPECT_TRUE(PlayUntil([] { return !Traffic::Cars().empty(); }));
        return *Traffic::Cars().at(0)->object.Get<VehicleComponent>();
    }
};

TEST_F(Cars, FiveHitsBlowOneUpAndItComesBackWhole) {
    VehicleComponent& car = AwaitCar();
    for (int hit = 0; hit < 5; ++hit) car.OnTakeDame();
    EXPECT_TRUE(Traffic::Cars().empty());
    Run("expect object ClusterExplosionRed\nuntil no object ClusterExplosionRed within 2");
    EXPECT_TRUE(car.IsRunning());
    EXPECT_EQ(car.health, 5);
}

TEST_F(Cars, BulletsPassTheFrontTriggerAndFiveOnTheBodyBlowTheCarUp) {
    PlayerEquip::SetEquipID(EquipType::Weapon, 80);
    Me().UpdateOutfit();
    StandAt({2, 0, 10});
    VehicleComponent& car = AwaitCar();
    ASSERT_TRUE(PlayUntil([&] { return car.object.Position().z < kHome.z + 20 && car.Speed() == 0; }, 20));
    Eye().LookAt(car.object.Position() + kUp * 0.8f, false);
    Controller().ActionAttack();
    Run("until object ClusterExplosionRed within 8");
    Controller().FreeAttackAction();
}

TEST_F(Cars, OneWaitsForThePlayerWhoTakesItAndDrivesOff) {
    StandAt({2, 0, 10});
    VehicleComponent& car = AwaitCar();
    ASSERT_TRUE(PlayUntil([&] { return car.object.Position().z < kHome.z + 20 && car.Speed() == 0; }, 20));
    EXPECT_GT(car.object.Position().z, Me().object.Position().z + 2);

    Me().object.SetPosition(car.object.Position() + Vec3(-2, 1, 0));
    Play(0.3);
    Controller().CarRobbery();
    Run("until event player_join_car within 3");
    const Vec3 start = car.object.Position();
    Run("key W 2");
    EXPECT_LT(car.object.Position().z, start.z - 6);
    EXPECT_NEAR(car.object.Position().y, kHome.y, 0.15f);
    EXPECT_LT(Angle(car.object.Up(), kUp), 5);
}

// Animals and city people stand about where they like, the road included, and would keep a car waiting for good: one
// that has waited a moment gives them a shove towards its kerb side and drives on. The player is never pushed, nor
// someone who stands talking with him.
TEST_F(Cars, ACarKeptWaitingByACreatureInTheRoadPushesItAsideButNotThePlayerNorWhomHeTalksWith) {
    PersonCamera::Instance->fixedRotation = true;  // the creatures idle where they stand
    StandAt({3, 0, 22});
    AwaitCar();
    const auto car = [] { return Traffic::Cars().empty() ? nullptr : Traffic::Cars().front().Get(); };
    const float line = Me().object.Position().z;
    ASSERT_TRUE(PlayUntil([&] { return car()->object.Position().z < line + 8 && car()->Speed() == 0; }, 20));
    const Vec3 player = Me().object.Position();
    Play(4);
    EXPECT_LT(Distance(Me().object.Position(), player), 0.2f);
    EXPECT_GT(car()->object.Position().z, line + 3);

    StandAt({-5, 0, 0});
    for (const std::string_view name : {"human", "zhu"}) {
        SCOPED_TRACE(name);
        if (!car()) ASSERT_TRUE(PlayUntil([&] { return car(); }, 10));
        Creature& creature = Summon<Creature>(name, {3, 0, 22});
        if (name == "human") {
            Controller().NpcInteract(*creature.object.Get<AINpc>());
            const Vec3 stood = creature.object.Position();
            Play(5);
            EXPECT_LT(Length(WithY(creature.object.Position() - stood, 0)), 0.3f);
            EXPECT_GT(car()->object.Position().z, line + 3);
            Controller().UnInteraction();
        }
        const Vec3 stood = creature.object.Position();
        EXPECT_TRUE(PlayUntil([&] { return car()->object.Position().z < line - 3; }, 8));
        EXPECT_GT(Dot(creature.object.Position() - stood, car()->object.Right()), 1);
        // Make way for the next.
        TrafficCar& passed = *car();
        Traffic::RemoveCar(passed);
        passed.object.SetActive(false);
    }
}

// Something stands between the player and the nearer door, as a street tree at the kerb does: the walk goes round to
// the other door instead of pushing into it until the player takes the stick.
TEST_F(Cars, AWalkBlockedOnTheWayToTheNearerDoorGoesRoundToTheOther) {
    StandAt({2, 0, 10});
    VehicleComponent& car = AwaitCar();
    ASSERT_TRUE(PlayUntil([&] { return car.object.Position().z < kHome.z + 20 && car.Speed() == 0; }, 20));
    const PlayerCar& doors = *car.object.Get<PlayerCar>();
    const Vec3 left = doors.leftDoor->Position(), right = doors.rightDoor->Position();
    const Vec3 near = left.x < right.x ? left : right;  // the door on the player's side
    const Vector3i post = Vector3i(std::floor(near.x) - 1, kHome.y, std::floor(near.z)) - kHome;
    Fill(post, post + Vector3i(0, 1, 0), 1);
    Me().object.SetPosition(Vec3(post.x + kHome.x - 0.5f, kHome.y + 1.1f, near.z));
    Play(0.3);
    Controller().CarRobbery();
    Run("until event player_join_car within 8");
}

// Another car that comes into reach while the player walks to the one that waits for him, as one passing in the next
// lane does, does not take the walk over: the walk would follow it as it drove on, and lose both.
TEST_F(Cars, TheWalkKeepsToTheCarThatWaitsWhenAnotherComesIntoReach) {
    StandAt({2, 0, 10});
    VehicleComponent& car = AwaitCar();
    ASSERT_TRUE(PlayUntil([&] { return car.object.Position().z < kHome.z + 20 && car.Speed() == 0; }, 20));
    const Ref<PlayerCar> waiting = car.object.Get<PlayerCar>();
    Me().object.SetPosition(car.object.Position() + Vec3(-3, 1, 0));
    Play(0.3);
    Controller().CarRobbery();
    Object& other = CarTemplates().at(1).Instantiate({.position = Me().object.Position() + Vec3(-2.5f, -0.5f, 0)});
    Run("until event player_join_car within 6");
    EXPECT_EQ(Controller().currentCar, waiting);
    other.DestroyNow();
}

// A tap in the last moment that a passing car is in reach: the button goes with the car a few frames later, before the
// finger lifts, and the tap still stops the car and gets the player in.
TEST_F(Cars, ATapAsAPassingCarLeavesTheButtonsReachStillGetsThePlayerIn) {
    StandAt({-1, 0, 20});
    VehicleComponent& car = AwaitCar();
    const UIInput& input = *UIInGame::Instance->inputCar;
    const float player = Me().object.Position().z;
    ASSERT_TRUE(PlayUntil([&] { return car.object.Position().z < player - 4.3f; }, 20));
    ASSERT_GT(car.Speed(), 5);
    ASSERT_TRUE(input.joinCarBtn->object.IsActive());
    Run("tap @JoinCar\nuntil event player_join_car within 6");
}

// A tap on its way to the get-in button as a passing car takes it away lands on nothing, not on the world beneath,
// where it would build or dig.
TEST_F(Cars, ATapThatComesAsTheGetInButtonGoesReachesNothing) {
    StandAt({-1, 0, 20});
    AwaitCar();
    const Object& button = UIInGame::Instance->inputCar->joinCarBtn->object;
    ASSERT_TRUE(PlayUntil([&] { return button.IsActive(); }, 20));
    const Vec2 middle = button.Get<ui::Element>()->ScreenRect().Center();
    ASSERT_TRUE(PlayUntil([&] { return !button.IsActive(); }, 10));
    EXPECT_TRUE(Input::IgnoresPressAt(middle));
    Play(0.5);
    EXPECT_FALSE(Input::IgnoresPressAt(middle));

    // Back at once with the next car in reach, the button takes the tap meant for it.
    UIInGame::Instance->SetJoinCarInput(true);
    UIInGame::Instance->SetJoinCarInput(false);
    UIInGame::Instance->SetJoinCarInput(true);
    EXPECT_FALSE(Input::IgnoresPressAt(middle));
}

// From every side at the edge of the button's reach, a tap on it walks the player round to a door and in: from the
// front or the back, the door lies farther than a walk that has lost its car, and the tap did nothing.
TEST_F(CreatureTest, TheParkedPickupIsOfferedAndTakenFromEverySide) {
    Traffic::Dispose();
    Run("stand 489,28,604");
    Play(0.5);
    Ref<PlayerCar> pickup;
    for (const Ref<PlayerCar>& car : Scene::FindComponents<PlayerCar>()) {
        if (!pickup || Distance(car->object.Position(), Me().object.Position()) <
                           Distance(pickup->object.Position(), Me().object.Position()))
            pickup = car;
    }
    ASSERT_TRUE(pickup);
    Object& car = pickup->object;
    const Vec3 middle = car.Position();
    const UIInput& input = *UIInGame::Instance->inputCar;
    const float reach = Controller().radiusCheckCar;
    EXPECT_GE(reach, 2.5f);  // a car that stops for the player offers itself after a step or two
    for (const auto& [name, side, halfLength] :
         {std::tuple("front", car.Forward(), 2.15f), std::tuple("back", -car.Forward(), 2.15f),
          std::tuple("right", car.Right(), 0.95f)}) {
        Me().object.SetPosition(WithY(middle + side * (halfLength + reach - 0.2f), middle.y + 0.85f));
        Play(0.3);
        ASSERT_TRUE(input.joinCarBtn->object.IsActive()) << name;
        Run("forget\ntap @JoinCar\nuntil event player_join_car within 6");
        EXPECT_TRUE(Controller().isInCar) << name;
        Controller().UnJoinCar();
        car.SetPosition(middle);
        Play(0.5);
    }
    // Out of reach, the button goes at once.
    ASSERT_TRUE(input.joinCarBtn->object.IsActive());
    Me().object.SetPosition(WithY(middle + car.Right() * (0.95f + reach + 0.5f), middle.y + 0.85f));
    Play(0.1);
    EXPECT_FALSE(input.joinCarBtn->object.IsActive());
}

// A traffic light's post is solid for the player and for the car that he drives into it. The car's camera comes in
// before one that stands behind the car, rather than sit right behind it.
TEST_F(CreatureTest, ATrafficLightsPostStopsThePlayerAndHisCarAndKeepsOutOfTheCarsPicture) {
    World().object.Root().FindChild("Streets")->DestroyNow();
    const Vec3 foot = At({0, 0, 6});
    LayStreets({.lights = fmt::format("x,y,z,yaw,phase,offset\n{},{},{},0,0,0\n", foot.x, foot.y, foot.z)});
    Run(fmt::format("look {},{},{}\nkey W 3", foot.x, foot.y + 1.6f, foot.z));
    EXPECT_GT(Me().object.Position().z, foot.z - 1) << "he walked up to the post";
    EXPECT_LT(Me().object.Position().z, foot.z - 0.3f);

    Object& car = Template::Load("Sedan").Instantiate();
    car.SetPosition(At({0, 0, -3}));
    Controller().OnJoinCar(*car.Get<PlayerCar>());
    Run("key W 3");
    EXPECT_GT(car.Position().z, foot.z - 4) << "it drove up to the post";
    EXPECT_LT(car.Position().z, foot.z - 2);

    car.SetPosition(foot + kForward * 3.5f);
    car.Get<PhysicsBody>()->SetVelocity({});
    Play(2);
    const Vec3 lens = Eye().object.Position();
    EXPECT_GT(lens.z, foot.z + 0.5f);
    EXPECT_LT(lens.z, car.Position().z);
}

// On foot, the camera comes in only for blocks. A traffic light's post that stands close before the lens, between it
// and the player, is kept out of the picture instead, and taps go through it; it shows again once the view is clear.
TEST_F(CreatureTest, ATrafficLightsPostRightBeforeTheOnFootCameraIsLeftOutOfThePicture) {
    World().object.Root().FindChild("Streets")->DestroyNow();
    const Vec3 foot = At({0, 0, 6});
    LayStreets({.lights = fmt::format("x,y,z,yaw,phase,offset\n{},{},{},0,0,0\n", foot.x, foot.y, foot.z)});
    Object& post = Scene::FindComponent<TrafficLight>()->object;
    const auto drawn = [&] {
        int count = 0;
        for (const Ref<Renderer>& renderer : post.GetAllInChildren<Renderer>()) count += renderer->IsEnabled();
        return count;
    };
    ASSERT_GT(drawn(), 0);
    Eye().SetFirstPerson(false);
    for (const auto& [cell, isInTheWay] : {std::pair(Vector3i(0, 0, 9), true), std::pair(Vector3i(3, 0, 9), false),
                                           std::pair(Vector3i(0, 0, 13), false), std::pair(Vector3i(0, 0, 10), true)}) {
        StandAt(cell);
        Play(1);
        const float ahead = Dot(foot - Eye().object.Position(), Eye().object.Forward());
        EXPECT_EQ(drawn() == 0, isInTheWay) << cell.x << " " << cell.z << ": the post is " << ahead << " ahead";
        EXPECT_EQ(LensClearance::Hides(post), isInTheWay);
    }
}

// A street lamp of the city stands a metre from the line behind the car, where a ray passes its blocks by: the camera
// comes in before it.
TEST_F(Cars, TheCarsCameraComesInBeforeAStreetLampBesideTheWayBack) {
    Traffic::Dispose();
    Run("include creatures/take_pickup.steps");
    Object& car = Controller().currentCar->object;
    const Vec3 lamp{524.5f, 28, 572.5f};
    car.SetPosition(lamp + Vec3(5, 0, -1));
    car.SetEuler({0, 90, 0});
    car.Get<PhysicsBody>()->SetVelocity({});
    Play(2);
    EXPECT_GT(Eye().object.Position().x, lamp.x + 0.3f);
    EXPECT_LT(Eye().object.Position().x, car.Position().x);
}

TEST_F(Cars, InTheRealCityTheyWaitAtRedAndDriveOnAtGreen) {
    Run("stand 544,28,601");
    const Traffic& traffic = *Scene::FindComponent<Traffic>();
    Ref<TrafficCar> waiting;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (const Ref<TrafficCar>& car : Traffic::Cars()) {
                for (const TrafficLane& lane : traffic.lanes) {
                    const bool isRed = lane.light && lane.light->ColorAt(Time::Now()) == LightColor::Red;
                    if (isRed && car->Speed() == 0 && Distance(car->object.Position(), lane.points.back()) < 2.7f)
                        waiting = car;
                }
            }
            return static_cast<bool>(waiting);
        },
        30));
    const Vec3 line = waiting->object.Position();
    EXPECT_TRUE(PlayUntil([&] { return Distance(waiting->object.Position(), line) > 10; }, 30));
}

// At the corner of a crossing, a car that turns with its nose to the player does not stop for him, so the crossing
// does not jam, and cars keep coming within the get-in button's reach. The first car of those that wait at the light
// stands within it too.
TEST_F(CreatureTest, CarsKeepComingByAPlayerAtTheCornerOfACrossing) {
    Run("stand 544,28,601");
    int arrivals = 0;
    bool wasInReach = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        const bool isInReach =
            !Physics::OverlapSphere(Me().object.Position(), Controller().radiusCheckCar, {"Car"}).empty();
        arrivals += isInReach && !wasInReach;
        wasInReach = isInReach;
    }
    EXPECT_GE(arrivals, 3);
    const UIInput& input = *UIInGame::Instance->inputCar;
    // A car that waits at the light beside him.
    ASSERT_TRUE(PlayUntil(
        [&] {
            const auto cars = Traffic::Cars();
            return std::ranges::any_of(cars, [&](const Ref<TrafficCar>& car) {
                return car->Speed() == 0 &&
                       Distance(WithY(car->object.Position(), 0), WithY(Me().object.Position(), 0)) < 6;
            });
        },
        90));
    Play(0.5);
    EXPECT_TRUE(input.joinCarBtn->object.IsActive());
}

// Someone who walks from street to street and waits at the roadside, beside a red light or at the city's edge as well,
// soon sees the get-in button: the cars on their way to him count the red lights ahead of them, and one stuck in a
// queue or for what stands in the road does not keep a new one from coming. Both sides of every street, at three
// places along each block.
TEST_F(CreatureTest, APersonWaitingAnywhereBesideTheCitysRoadsSoonGetsTheCarButton) {
    // The sanitizers slow this walk of the whole city past its time; the traffic's code is exercised under them by the
    // smaller tests here.
    if (kUnderSanitizers) GTEST_SKIP() << "a walk past 186 spots of the city";
    std::vector<Vec3> spots;
    for (int x : {511, 549, 587, 625, 663})
        for (int side : {-5, 5})
            for (int z : {568, 606, 644})
                for (float share : {0.2f, 0.5f, 0.8f}) spots.emplace_back(x + side, 28, int(z + 38 * share));
    for (int z : {568, 606, 644, 682})
        for (int side : {-5, 5})
            for (int x : {511, 549, 587, 625})
                for (float share : {0.2f, 0.5f, 0.8f}) spots.emplace_back(int(x + 38 * share), 28, z + side);
    const UIInput& input = *UIInGame::Instance->inputCar;
    std::vector<double> waits;
    for (Vec3 last = spots[0]; const Vec3& spot : spots) {
        for (float along = 5; along < Distance(last, spot); along += 5) {
            Me().object.SetPosition(last + Normalized(spot - last) * along + Vec3(0.5f, 1, 0.5f));
            Play(1);
        }
        last = spot;
        Run(fmt::format("stand {},28,{}", spot.x, spot.z));
        Step(3);
        const double since = Time::Now();
        (void)PlayUntil([&] { return input.joinCarBtn->object.IsActive(); }, 60);
        waits.push_back(Time::Now() - since);
        Play(1.5);
    }
    std::ranges::sort(waits);
    const auto longerThan = [&](double seconds) {
        return std::ranges::count_if(waits, [=](double wait) { return wait > seconds; });
    };
    EXPECT_LE(waits[waits.size() / 2], 4.5);
    EXPECT_LE(longerThan(10), 24);
    EXPECT_LE(longerThan(15), 10);
    EXPECT_LE(waits.back(), 25);
}

TEST_F(Cars, TheGroundLoadsAheadOfADriveRightAcrossTheCity) {
    Traffic::Dispose();
    Run("include creatures/take_pickup.steps");
    Object& car = Controller().currentCar->object;
    car.SetPosition({500, 28, 606.5f});
    car.SetEuler({0, 90, 0});
    Run("press @Drive");
    EXPECT_TRUE(PlayUntil([&] { return car.Position().x > 650; }, 20)) << car.Position().x;
    EXPECT_NEAR(car.Position().y, 28, 0.15f);
    EXPECT_GT(NpcManager::Instance->object.ChildCount(), 0);
}

}  // namespace
