#include "creature_test.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "game/creatures/camera/lens_clearance.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/roaming/animal.h"
#include "game/creatures/roaming/animation_controller.h"
#include "game/startup/settings/game_res.h"
#include "game/world/props/coin.h"

namespace {

struct Roaming : CreatureTest {
    static void SendTo(Roamer& roamer, Vector3i cell) {
        roamer.Idle.time = 0;
        roamer.Walk.Target = At(cell);
    }
    static int Coins() { return World().object.Root().GetAllInChildren<Coin>().size(); }
};

TEST_F(Roaming, EverySpeciesWalksGreetsAndKeepsItsHeight) {
    ASSERT_EQ(Actors().Animals.size(), 22);
    for (const std::string& name : Actors().Animals) {
        SCOPED_TRACE(name);
        Animal& animal = Summon<Animal>(name, {0, 0, 8});
        SendTo(animal, {0, 0, 9});
        EXPECT_TRUE(PlayUntil([&] { return Distance(animal.object.Position(), At({0, 0, 9})) < 0.15f; }, 1.5));
        animal.ClickAction(Me().object, {});
        Step();
        EXPECT_TRUE(animal.anim->IsPlaying("Greet"));
        Pool().Release(animal.object);
    }
}

TEST_F(Roaming, JumpsOneBlockButGivesUpAtTwo) {
    Fill({-3, 0, 8}, {3, 0, 14}, 1);
    Fill({-3, 1, 12}, {3, 2, 12}, 1);
    for (const char* name : {"zhu", "hema", "cunmin"}) {
        SCOPED_TRACE(name);
        Wanderer& walker = Summon<Wanderer>(name, {0, 0, 5});
        SendTo(walker, {0, 0, 14});
        float peak = 0;
        ASSERT_TRUE(PlayUntil([&] {
            peak = std::max(peak, walker.object.Position().y - kHome.y);
            return walker.Idle.time > 0;
        }));
        EXPECT_GT(walker.object.Position().z, kHome.z + 8);
        EXPECT_LT(walker.object.Position().z, kHome.z + 12);
        EXPECT_LT(peak, 1.9f);
        Pool().Release(walker.object);
    }
}

TEST_F(Roaming, StandsOnlyWithItsFeetLevelWithTheFloorAndNotOverALedge) {
    Roamer& pig = Summon<Roamer>("zhu", {0, 0, 8});
    const float halfWidth = pig.object.Get<Collider>()->GetBounds().Size().x / 2;
    const float overEdge = At({6, 0, 8}).x + 0.5f + halfWidth - At({0, 0, 8}).x;  // of the floor
    for (const auto& [offset, stands] : {std::pair{Vec3(0, 0.1f, 0), true},
                                         {Vec3(0, 0.11f, 0), false},
                                         {Vec3(0, -0.1f, 0), true},
                                         {Vec3(overEdge - 0.25f, 0, 0), true},
                                         {Vec3(overEdge - 0.15f, 0, 0), false}}) {
        pig.object.SetPosition(At({0, 0, 8}) + offset);
        EXPECT_EQ(pig.CheckGround(), stands) << offset.x << ", " << offset.y;
    }
}

// City people go at 50 blocks from the viewer, wild animals at 70 and owned ones at the player's distance. Flyers stay.
TEST_F(Roaming, GoesBackToThePoolOneBlockBeyondItsDistance) {
    Me().animalCullDist = 40;
    struct Case {
        const char* name;
        int obId, away;
        bool stays;
    };
    for (const auto& [name, obId, away, stays] : {Case{"human", 0, 50, true},
                                                  {"human", 0, 51, false},
                                                  {"zhu", 0, 70, true},
                                                  {"zhu", 0, 71, false},
                                                  {"zhu", 1, 40, true},
                                                  {"zhu", 1, 41, false},
                                                  {"fireDragon", 0, 200, true}}) {
        Creature& creature = Summon<Creature>(name, {0, 0, 8});
        creature.Info->obId = obId;
        const float x = std::trunc(World().distanceAnchor->Position().x) + away + 0.5f;
        creature.object.SetPosition({x, At({}).y, At({0, 0, 8}).z});
        Step(2);
        EXPECT_EQ(creature.object.IsWithin(Actors().object), stays) << name << " " << obId << " " << away;
        Pool().Release(creature.object);
    }
}

// On a slab the feet are not on ground, so a walker cannot jump the half block up to a whole one.
TEST_F(Roaming, AWalkerThatMakesNoHeadwayGivesUp) {
    Fill({-3, 0, 3}, {3, 0, 11}, 13);
    Fill({-3, 0, 12}, {3, 0, 12}, 1);
    for (const char* name : {"cunmin", "zhu"}) {
        SCOPED_TRACE(name);
        Wanderer& walker = Summon<Wanderer>(name, {0, 1, 9});
        Play(1);
        SendTo(walker, {0, 0, 16});
        EXPECT_TRUE(PlayUntil([&] { return walker.Idle.time > 0; }, 4));
        EXPECT_LT(walker.object.Position().z, kHome.z + 12);
        Pool().Release(walker.object);
    }
}

// On a slow device every frame holds several physics steps, and so contacts with the wall.
// A flyer does not heed its feelers, but it stops pressing against a wall after a while.
TEST_F(Roaming, AFlyerGivesUpAWalkIntoAWall) {
    Fill({-3, 0, 12}, {3, 1, 12}, 1);
    Wanderer& dragon = Summon<Wanderer>("fireDragon", {0, 0, 9});
    SendTo(dragon, {0, 0, 16});
    EXPECT_TRUE(PlayUntil([&] { return dragon.Idle.time > 0; }, 4));
    EXPECT_LT(dragon.object.Position().z, kHome.z + 12);
}

TEST_F(Roaming, ACityPersonGivesUpAWalkIntoAWall) {
    Run("framerate 15");
    Fill({-3, 0, 12}, {3, 1, 12}, 1);
    AINpc& person = Summon<AINpc>("human", {0, 0, 10});
    person.Next(AINpc::AIState::Idle) = {{AINpc::AIState::Walk}};
    person.Next(AINpc::AIState::Walk) = {{AINpc::AIState::Idle}};
    person.Idle.time = 0;
    ASSERT_TRUE(PlayUntil([&] { return person.CurrentTask() == AINpc::AIState::Walk; }, 1));
    person.Walk.Target = At({0, 0, 16});
    EXPECT_TRUE(PlayUntil([&] { return person.CurrentTask() != AINpc::AIState::Walk; }, 3));
}

TEST_F(Roaming, ClimbsOutOfTheGroundAndComesBackFromBelowTheWorld) {
    Roamer& person = Summon<Roamer>("human", {0, 0, 8});
    for (float y : {kHome.y - 0.9f, -3.0f}) {
        person.Idle.time = 100;
        person.object.SetPosition(WithY(At({0, 0, 8}), y));
        Play(1);
        EXPECT_LT(Distance(person.object.Position(), At({0, 0, 8})), 0.1f) << y;
    }
}

// From a crown of leaves it steps 4 towards lower z, which is the smaller coordinate here, and from the next one 2.
TEST_F(Roaming, TheWayBackFromBelowTheWorldSidestepsTreeCrowns) {
    Put({0, 6, 8}, 12);
    Put({0, 9, 4}, 12);
    Roamer& person = Summon<Roamer>("human", {0, 0, 8});
    person.Idle.time = 100;
    person.object.SetPosition(WithY(At({0, 0, 8}), -3));
    Play(1);
    EXPECT_LT(Distance(person.object.Position(), At({0, 0, 2})), 0.1f);
}

TEST_F(Roaming, TheFifthHitKillsAndTheCoinsLastFifteenSeconds) {
    Animal& pig = Summon<Animal>("zhu", {0, 0, 12});
    pig.droppedQuantity = {2.5f, 2.5f};
    for (int hit = 0; hit < 4; ++hit) pig.OnTakeDame();
    EXPECT_TRUE(pig.object.IsActive());
    pig.OnTakeDame();
    EXPECT_FALSE(pig.object.IsActive());
    Play(14);
    EXPECT_EQ(Coins(), 3);
    Play(2);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Roaming, EveryDroppedCoinIsWorthTenGold) {
    Animal& pig = Summon<Animal>("zhu", {0, 0, 12});
    for (int hit = 0; hit < 5; ++hit) pig.OnTakeDame();
    const auto coins = World().object.Root().GetAllInChildren<Coin>();
    EXPECT_GE(coins.size(), 10);
    EXPECT_LE(coins.size(), 50);
    const int gold = GameRes::getRes(RES_type::GOLD);
    for (const Ref<Coin>& coin : coins) coin->MoveToPlayer(Me().object);
    Play(1);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD) - gold, 10 * std::ssize(coins));
}

// A coin that was picked up goes back to the pool, and the next drop may take the same one.
TEST_F(Roaming, ACollectedCoinNoLongerExpires) {
    Coin& first = Coin::Drop(At({0, 0, 12}), {}, 15);
    Play(1);
    first.MoveToPlayer(Me().object);
    Play(1);
    Coin& second = Coin::Drop(At({0, 0, 12}), {}, 15);
    ASSERT_EQ(&first, &second);
    Play(14);
    EXPECT_TRUE(second.object.IsActive());
    Play(1.5);
    EXPECT_FALSE(second.object.IsActive());
}

TEST_F(Roaming, ACityPersonDiesOnceLiesThereAndVanishes) {
    AINpc& person = Summon<AINpc>("human (9)", {0, 0, 12});
    person.droppedQuantity = {1, 1};
    person.timeRange = {2, 2};
    for (int hit = 0; hit < 12; ++hit) person.OnTakeDame();
    Play(1.5);
    EXPECT_EQ(Coins(), 1);
    EXPECT_TRUE(person.object.IsActive());
    Play(1);
    EXPECT_FALSE(person.object.IsActive());
}

// Its body falls with the figure, so that shots at whoever stands behind fly over it. A tap still finds it.
TEST_F(Roaming, AFallenCityPersonLetsShotsPassOverAndStandsUpInItsNextLife) {
    AINpc& person = Summon<AINpc>("human", {0, 0, 8});
    const Collider& body = *person.object.Get<BoxCollider>();
    const auto struck = [&](float height, Vec3 along) {
        const Vec3 through = person.object.Position() + kUp * height;
        const auto hits = Physics::RaycastAll({through - along * 3.0f, along}, 6);
        return std::ranges::any_of(hits, [&](const RayHit& hit) { return hit.collider == &body; });
    };
    EXPECT_TRUE(struck(1.2f, kForward));
    for (int hit = 0; hit < 5; ++hit) person.OnTakeDame();
    Play(1.5);
    ASSERT_EQ(person.CurrentTask(), AINpc::AIState::Dead);
    for (Vec3 along : {kForward, kRight}) {
        EXPECT_FALSE(struck(1.2f, along));
        EXPECT_TRUE(struck(0.25f, along));
    }
    const float tagHeight = 2.4f;
    EXPECT_LT(person.playerInfo->LocalPosition().y, tagHeight - 1);  // it came down with the head
    person.Init();
    Step();
    EXPECT_TRUE(struck(1.2f, kForward));
    EXPECT_TRUE(struck(1.2f, kRight));
    EXPECT_FLOAT_EQ(person.playerInfo->LocalPosition().y, tagHeight);
}

TEST_F(Roaming, ADeadCityPersonCanStillBeTalkedTo) {
    AINpc& person = Summon<AINpc>("human", {0, 0, 5});
    for (int hit = 0; hit < 5; ++hit) person.OnTakeDame();
    ASSERT_EQ(person.CurrentTask(), AINpc::AIState::Dead);
    person.ClickAction(Me().object, person.object.Position());
    EXPECT_EQ(person.CurrentTask(), AINpc::AIState::Interact);
    EXPECT_EQ(person.health, AINpc::MaxHealth);
    Play(1);
    EXPECT_TRUE(person.object.IsActive());
}

TEST_F(Roaming, ALongRunStopsShortOfTheEdge) {
    AINpc& person = Summon<AINpc>("human", {0, 0, 9});
    person.hasRunTask = true;
    person.Next(AINpc::AIState::Idle) = {{AINpc::AIState::Run}};
    float farthest = 0;
    for (int run = 0; run < 40; ++run) {
        person.Init();
        person.Idle.time = 0;
        ASSERT_TRUE(PlayUntil([&] { return person.CurrentTask() == AINpc::AIState::Run; }, 1));
        EXPECT_LT(std::abs(person.Run.Target.x - At({}).x), 6.5f);
        farthest = std::max(farthest, Distance(person.Run.Target, person.object.Position()));
    }
    EXPECT_GT(farthest, 12);
}

// A creature that comes right up to the third-person camera is left out of the picture rather than filling it with a
// sliver of itself, and shows again once it steps away. The player's own figure stays in view.
TEST_F(Roaming, ACreatureAtTheLensIsLeftOutOfThePictureUntilItStepsAway) {
    Eye().SetFirstPerson(false);
    Play(1);
    Animal& plonko = Summon<Animal>("Plonko", {2, 0, -3});
    const auto drawn = [&] {
        int count = 0;
        for (const Ref<Renderer>& renderer : plonko.object.GetAllInChildren<Renderer>()) count += renderer->IsEnabled();
        return count;
    };
    const int whole = drawn();
    ASSERT_GT(whole, 0);
    for (int frame = 0; frame < 10; ++frame) {
        plonko.object.SetPosition(Eye().object.Position() - plonko.object.Get<BoxCollider>()->Center());
        plonko.m_RigidBody->SetVelocity({});
        Step();
    }
    EXPECT_EQ(drawn(), 0);
    EXPECT_TRUE(Eye().SelfBody->IsActive());
    EXPECT_GT(Eye().SelfBody->GetAllInChildren<Renderer>().size(), 0u);
    for (const Ref<Renderer>& renderer : Eye().SelfBody->GetAllInChildren<Renderer>())
        EXPECT_TRUE(renderer->IsEnabled());

    plonko.object.SetPosition(At({3, 0, -1}));
    Step(3);
    EXPECT_EQ(drawn(), whole);
}

// In first person, a creature kept out of the picture at the lens does not take the tap that the player aims past it
// at the world; once it has stepped away a tap finds it again.
TEST_F(Roaming, ACreatureLeftOutAtTheLensLetsTapsThrough) {
    Animal& plonko = Summon<Animal>("Plonko", {0, 0, 3});
    const auto hold = [&](Vec3 place) {
        for (int frame = 0; frame < 10; ++frame) {
            plonko.object.SetPosition(place);
            plonko.m_RigidBody->SetVelocity({});
            Step();
        }
    };
    const auto tapMiddle = [this] {
        InputFeed::Press(Vec2(Display::Width(), Display::Height()) * 0.5f);
        Step();
        InputFeed::Release();
        Step(2);
    };
    // Its body's near side a hand's breadth before the lens, right where the player looks.
    const Vec3 lens = Eye().object.Position(), forward = Eye().object.Forward();
    const Bounds body = plonko.object.Get<BoxCollider>()->GetBounds();
    const float depth = glm::dot(glm::abs(forward), body.HalfSize());
    hold(lens + forward * (0.25f + depth) - (body.Center() - plonko.object.Position()));
    ASSERT_TRUE(LensClearance::Hides(plonko.object));
    tapMiddle();
    EXPECT_FALSE(plonko.anim->IsPlaying("Greet"));

    const Vec3 ahead = Eye().object.Position() + WithY(Eye().object.Forward(), 0) * 2.5f;
    hold(ahead - plonko.object.Get<BoxCollider>()->Center());
    ASSERT_FALSE(LensClearance::Hides(plonko.object));
    tapMiddle();
    EXPECT_TRUE(plonko.anim->IsPlaying("Greet"));
}

// A deer's head and antlers stand out well beyond its body. With its head at the lens, here from behind, and its body
// still out of reach, it is left out of the picture all the same.
TEST_F(Roaming, AHeadThatComesUpToTheLensIsLeftOutWithItsBody) {
    Animal& deer = Summon<Animal>("lu", {0, 0, -4});
    const Ref<Renderer> head = deer.object.FindDescendant("Head")->Get<Renderer>();
    const auto hidden = [&] {
        const auto parts = deer.object.GetAllInChildren<Renderer>();
        return std::ranges::none_of(parts, [](const Ref<Renderer>& part) { return part->IsEnabled(); });
    };
    for (int frame = 0; frame < 10; ++frame) {
        const float gap = Eye().object.Position().z - head->WorldBounds().max.z;
        deer.object.SetPosition(deer.object.Position() + kForward * (gap - 0.35f));
        deer.m_RigidBody->SetVelocity({});
        Step();
    }
    const Vec3 lens = Eye().object.Position();
    const Bounds body = deer.object.Get<BoxCollider>()->GetBounds();
    ASSERT_GT(Distance(body.ClosestPoint(lens), lens), LensClearance::kReach) << "the body is out of reach";
    ASSERT_LT(Distance(head->WorldBounds().ClosestPoint(lens), lens), 0.4f);
    EXPECT_TRUE(hidden());

    deer.object.SetPosition(deer.object.Position() - kForward * 3.0f);
    Step(3);
    EXPECT_TRUE(head->IsEnabled());
}

}  // namespace
