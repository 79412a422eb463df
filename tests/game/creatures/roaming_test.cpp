#include "creature_test.h"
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

TEST_F(Roaming, ClimbsOutOfTheGroundAndComesBackFromBelowTheWorld) {
    Roamer& person = Summon<Roamer>("human", {0, 0, 8});
    for (float y : {kHome.y - 0.9f, -3.0f}) {
        person.Idle.time = 100;
        person.object.SetPosition(WithY(At({0, 0, 8}), y));
        Play(1);
        EXPECT_LT(Distance(person.object.Position(), At({0, 0, 8})), 0.1f) << y;
    }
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

}  // namespace
