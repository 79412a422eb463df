#include "fighter_test.h"
#include "game/brawler/fighter/attack_range.h"

namespace brawlix {
namespace {

using BotTest = FighterTest;

TEST_F(BotTest, ASmartBotGoesForTheOtherFightersOnceItsShieldIsDown) {
    MainCharacter& player = SpawnPlayer();
    EnemyCharacter& bot = SpawnBot({12, 0, 0});
    bot.StartPlay();
    const float start = Distance(bot.object.Position(), player.object.Position());
    Play(3.5);
    ASSERT_FALSE(bot.Waypoints().empty());
    EXPECT_LT(Distance(bot.Waypoints().back(), player.object.LocalPosition()), 0.01f) << "the player, its one rival";
    Play(2);
    EXPECT_LT(Distance(bot.object.Position(), player.object.Position()), start - 5);
}

TEST_F(BotTest, ATutorialBotNeverMoves) {
    SpawnPlayer();
    EnemyCharacter& bot = SpawnBot({5, 0, 0}, TYPE_MAP::TUTORIAL);
    bot.StartPlay();
    Play(6);
    EXPECT_EQ(bot.object.Position(), Vec3(5, 0, 0));
    EXPECT_TRUE(bot.Waypoints().empty());
}

// A bonus bot has no weapon: its landing and its knock-out find no job, and a bot that never started has no arrow.
TEST_F(BotTest, AnUnarmedBonusBotLandsAndIsClearedWithoutAJob) {
    SpawnPlayer();
    EnemyCharacter& bonus = SpawnBot({4, 0, 0}, TYPE_MAP::BONUS);
    BaseCharacter& fighter = bonus.Fighter();
    EXPECT_EQ(fighter.Job(), Type_Job::None);
    EXPECT_GE(fighter.object.LocalScale().x, 1);
    EXPECT_LE(fighter.object.LocalScale().x, 2.2f);
    bonus.StartPlay();
    Play(3.4);
    fighter.jumpInHole({-4, 0, 4});
    ASSERT_TRUE(PlayUntil([&] { return !fighter.IsJumping && !fighter.IsProtectingJumpHole; }, 3));

    EnemyCharacter& idle = SpawnBot({-4, 0, -4}, TYPE_MAP::BONUS);
    Object& idleObject = idle.object;
    idle.Fighter().FreeObject();
    EXPECT_FALSE(idleObject.Get<EnemyCharacter>()) << "the driver is gone at once";
    EXPECT_GT(fighter.BeDamage(Type_Job::None), 0);
}

TEST_F(BotTest, ABotThatBumpsIntoTheFenceTurnsBack) {
    // A pen round the bot, so that whichever way it runs it meets the fence.
    for (const auto& [place, size] :
         {std::pair{Vec3(3, 1, 0), Vec3(1, 2, 7)}, std::pair{Vec3(-3, 1, 0), Vec3(1, 2, 7)},
          std::pair{Vec3(0, 1, 3), Vec3(7, 2, 1)}, std::pair{Vec3(0, 1, -3), Vec3(7, 2, 1)}}) {
        Object& fence = arena.AddChild("Fence", place);
        fence.SetLayer(Constant::layerObstacleBound);
        fence.Add<BoxCollider>(size);
    }
    SpawnPlayer({-20, 0, 0});
    EnemyCharacter& bot = SpawnBot({0, 0, 0});
    bot.StartPlay();
    bool bumped = false;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        bumped |= bot.stateCollision == 2;
        const Vec3 at = bot.object.Position();
        ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), 2.6f) << "through the fence at frame " << frame;
    }
    EXPECT_TRUE(bumped);
}

// The counts start again from nothing after each swing. A fighter that stays in reach is counted anew, or the bot
// would press against it for as long as it stands there, and never swing again.
TEST_F(BotTest, AFighterStillInReachAfterASwingIsCountedAgain) {
    SpawnPlayer();
    EnemyCharacter& bot = SpawnBot({1.5f, 0, 0}, TYPE_MAP::TUTORIAL);
    bot.StartPlay();
    bot.Fighter().mRangeAttackCtrl->setRangeByWeapon(Type_Job::Captain);
    bot.Fighter().mRangeAttackCtrl->object.SetActive(true);
    Play(0.1);
    ASSERT_EQ(bot.mCountCharInRange, 1);
    ASSERT_EQ(bot.mCountCharNear, 1);
    bot.AtkDone();
    EXPECT_EQ(bot.mCountCharInRange, 0);
    Play(0.1);
    EXPECT_EQ(bot.mCountCharInRange, 1);
    EXPECT_EQ(bot.mCountCharNear, 1);
}

TEST_F(BotTest, TheSignedAngleRunsFromPlusXTowardsPlusZ) {
    EXPECT_FLOAT_EQ(EnemyCharacter::SignedAngle(0, 1), 90);
    EXPECT_FLOAT_EQ(EnemyCharacter::SignedAngle(-1, 0), 180);
    EXPECT_FLOAT_EQ(EnemyCharacter::SignedAngle(0, -1), -90);
    EXPECT_EQ(EnemyCharacter::SignedAngle(0, 0), 0);
}

}  // namespace
}  // namespace brawlix
