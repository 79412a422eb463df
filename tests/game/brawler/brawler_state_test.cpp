/*
 * Checks the saved progress and the names of jobs and bots. PrefsBrawlix keeps its values in
 * Settings, so some tests write the raw keys to reach states that its own setters don't produce.
 * The defaults in the first test hold only while nothing has been saved.
 */
#include <set>

#include "base/random.h"
#include "engine/storage/settings.h"
#include "game/brawler/constant.h"
#include "game/brawler/prefs_brawlix.h"
#include "support/game_test.h"

namespace brawlix {
namespace {

using BrawlerStateTest = GameTest;

TEST_F(BrawlerStateTest, AFreshInstallStartsAtTheFirstLevelWithEverythingOn) {
    EXPECT_EQ(PrefsBrawlix::LevelGame(), 1);
    EXPECT_EQ(PrefsBrawlix::countdownToMapBonus(), 6);
    EXPECT_EQ(PrefsBrawlix::Gold(), 0);
    EXPECT_EQ(PrefsBrawlix::CurrIdxSkin(), 0);
    EXPECT_FALSE(PrefsBrawlix::CurrTypeSkin());
    EXPECT_EQ(PrefsBrawlix::CurrIdxHat(), -1);
    EXPECT_EQ(PrefsBrawlix::CurrIdxPet(), -1);
    EXPECT_TRUE(PrefsBrawlix::SoundEnable() && PrefsBrawlix::MusicEnable() && PrefsBrawlix::SoundFxEnable());
}

TEST_F(BrawlerStateTest, TheLevelNeverGoesBelowTheFirst) {
    PrefsBrawlix::SetLevelGame(0);
    // The raw key shows that the setter itself raises 0 to 1. The next write goes round the
    // setter, so that the getter has to do the same for -3.
    EXPECT_EQ(Settings::GetInt("LevelGame_brawlix"), 1);
    Settings::SetInt("LevelGame_brawlix", -3);  // as an older version may have left it
    EXPECT_EQ(PrefsBrawlix::LevelGame(), 1);
}

TEST_F(BrawlerStateTest, GoldNeverGoesNegative) {
    PrefsBrawlix::AddGold(30);
    // 30 - 50 would leave -20, so the whole change is refused and the 30 stay; the balance isn't
    // cut to 0. Spending exactly what is there is allowed.
    EXPECT_FALSE(PrefsBrawlix::AddGold(-50));
    EXPECT_EQ(PrefsBrawlix::Gold(), 30);
    EXPECT_TRUE(PrefsBrawlix::AddGold(-30));
    EXPECT_EQ(PrefsBrawlix::Gold(), 0);
}

TEST_F(BrawlerStateTest, StoredFlagsReadAsTheOtherWritersMeantThem) {
    // The same stored 2 reads as false here and as true for an unlocked item, so the two flags
    // can't share one test for being set.
    Settings::SetInt("CurrTypeSkin", 2);
    EXPECT_FALSE(PrefsBrawlix::CurrTypeSkin());
    Settings::SetInt("StateUnLockItem_hat_3", 2);
    EXPECT_TRUE(PrefsBrawlix::getStateUnLockItem("hat_3"));
}

TEST_F(BrawlerStateTest, JobNamesAreCapitalsOrNothing) {
    EXPECT_EQ(Constant::getNameJob(Type_Job::Assasin), "ASSASSIN");
    EXPECT_EQ(Constant::getNameJob(Type_Job::Bomberman), "BOMBERMAN");
    EXPECT_EQ(Constant::getNameJob(Type_Job::None), "");
    EXPECT_EQ(Constant::getNameJob(static_cast<Type_Job>(7)), "");
}

TEST_F(BrawlerStateTest, TwentyBotNamesAreAllDifferentFirstAndLastNames) {
    for (uint64_t seed = 0; seed < 40; ++seed) {
        // A fixed seed makes each draw repeatable, and a failure prints the seed to run again.
        Random::Seed(seed);
        const std::vector<std::string> names = Constant::getRandNamePlayer(20);
        ASSERT_EQ(names.size(), 20u);
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), 20u) << seed;
        for (const std::string& name : names) {
            EXPECT_GE(name.size(), 7u) << name;
            EXPECT_LE(name.size(), 19u) << name;
            EXPECT_EQ(std::count(name.begin(), name.end(), ' '), 1) << name;
        }
    }
    EXPECT_TRUE(Constant::getRandNamePlayer(0).empty());
}

}  // namespace
}  // namespace brawlix
