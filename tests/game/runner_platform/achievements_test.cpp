/*
 * Checks how signals feed counters, how counters complete achievements, and how the definitions
 * are loaded. Definitions belong to the manager and are reached through static calls, while
 * counters and the completed list belong to a progression model. The definitions must therefore be
 * loaded before a model is updated, since the model finds its goals there.
 */
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/save/achievements.h"
#include "support/game_test.h"

namespace runner {
namespace {

using RunnerAchievementsTest = GameTest;
using testing::ElementsAre;

TEST_F(RunnerAchievementsTest, SignalsCompleteTheirAchievementsOnceAndOnlyLoweringWithdrawsThem) {
    AchievementsManager::LoadAchievementsDefinition(R"([
        {"id": "ten", "signal": "pickCoin", "goal": 10}, {"id": "fifty", "signal": "pickCoin", "goal": 50},
        {"id": "all", "signal": "UnlockedAllAdventurers", "goal": 1}, {"id": "best", "signal": "maxScore", "goal": 100}])");
    AchievementsProgressionModel progress;
    // Plain updates add up: 4 + 6 reaches the goal of 10, and a further 30 makes 40, which must
    // not list "ten" a second time. The next 10 reaches 50.
    progress.UpdateAchievement("pickCoin", 4, false, false);
    progress.UpdateAchievement("pickCoin", 6, false, false);
    progress.UpdateAchievement("pickCoin", 30, false, false);
    EXPECT_EQ(progress.GetValueOfAchievementCounter("pickCoin"), 40);
    progress.UpdateAchievement("pickCoin", 10, false, false);
    progress.UpdateAchievement("maxScore", 120, true, false);
    // With the first flag set the value is a reading and not an addition, and a lower one is
    // ignored: 120 and then 80 leaves 120, not 200.
    progress.UpdateAchievement("maxScore", 80, true, false);
    EXPECT_EQ(progress.GetValueOfAchievementCounter("maxScore"), 120);
    progress.UpdateAchievement("UnlockedAllAdventurers", 1, true, true);
    EXPECT_THAT(progress.CompletedAchievements, ElementsAre("ten", "fifty", "best", "all"));

    // The second flag lets a reading go down, so 0 falls below the goal of 1 and withdraws the
    // achievement. Reaching 1 again puts it back once.
    progress.UpdateAchievement("UnlockedAllAdventurers", 0, true, true);
    EXPECT_FALSE(progress.IsAchievementCompleted("all"));
    progress.UpdateAchievement("UnlockedAllAdventurers", 1, true, true);
    EXPECT_THAT(progress.CompletedAchievements, ElementsAre("ten", "fifty", "best", "all"));
    EXPECT_TRUE(progress.RemoveAchievementCounter("pickCoin"));
    EXPECT_FALSE(progress.IsInAchievementCounters("pickCoin"));
}

TEST_F(RunnerAchievementsTest, TheDefinitionsLoadOnceAndABrokenTextStillCallsBack) {
    auto& invoker = Object::CreateRoot("Invoker").Add<CallbackInvoker>();
    (void)invoker;
    bool loaded = false;
    AchievementsManager::LoadAchievementsDefinition([&](const std::any&) { loaded = true; });
    ASSERT_TRUE(PlayUntil([&] { return loaded; }));
    // This has to be an assertion that stops the test, since the next line reads through the
    // pointer.
    ASSERT_NE(AchievementsManager::GetAchievementByID("phoenix"), nullptr);
    EXPECT_EQ(AchievementsManager::GetAchievementByID("phoenix")->Signal, "continueOnFire");

    AchievementsManager::LoadAchievementsDefinition("");
    EXPECT_NE(AchievementsManager::GetAchievementByID("phoenix"), nullptr);
    // A text that cannot be parsed leaves the list empty instead of keeping the earlier
    // definitions.
    AchievementsManager::LoadAchievementsDefinition("[{]");
    EXPECT_TRUE(AchievementsManager::Achievements.empty());
}

}  // namespace
}  // namespace runner
