#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/game_mnger.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/prefs_brawlix.h"
#include "support/game_test.h"

namespace brawlix {
namespace {

class MatchFlowTest : public GameTest {
protected:
    void Enter() { Run("include brawler/enter.steps"); }

    void Fight() {
        Run(R"(tap "Play"
               until match playing within 3)");
    }

    static GAME_STATE State() { return GameBase::Instance->getStateGame(); }
    static GameplayCtrl& Match() { return *GameplayCtrl::Instance; }
};

TEST_F(MatchFlowTest, TheLevelKeysNeverLeaveTheFirstLevel) {
    Enter();
    Run("key Ctrl+K");
    EXPECT_EQ(Settings::GetInt("LevelGame_brawlix"), 1);
    EXPECT_EQ(State(), GS_INITGAME);
    Run("key Ctrl+L");
    EXPECT_EQ(PrefsBrawlix::LevelGame(), 2);
    Run("key Ctrl+K\nkey Ctrl+K");
    EXPECT_EQ(PrefsBrawlix::LevelGame(), 1);
    // The first map is still there to play on.
    Fight();
    EXPECT_TRUE(Match().mMapGame);
}

TEST_F(MatchFlowTest, TheBonusClockRunsFortySecondsOfGameTimeAfterThreeOfGrace) {
    Settings::SetInt("LevelGame_brawlix", 7);
    Settings::SetInt("countdown_MapBonus", 0);
    Enter();
    Fight();
    const double start = Time::Now();
    ASSERT_TRUE(PlayUntil([] { return State() == GS_GAMEOVER; }, 50));
    EXPECT_NEAR(Time::Now() - start, 43, 0.05);
    EXPECT_EQ(PrefsBrawlix::LevelGame(), 7);
    EXPECT_GE(PrefsBrawlix::countdownToMapBonus(), 5);
    EXPECT_LE(PrefsBrawlix::countdownToMapBonus(), 8);
}

TEST_F(MatchFlowTest, ALateSecondCallKeepsTheMatchThatTheFirstSetUp) {
    Settings::SetInt("LevelGame_brawlix", 4);
    Settings::SetInt("countdown_MapBonus", 1);
    Enter();
    Fight();
    // A won match, whose popup asks for the next one twice, as after an interstitial that another ad follows.
    GameBase::Instance->switchStateGame(GS_GAMEOVER);
    Settings::SetInt("countdown_MapBonus", 0);
    GameMnger::Instance->NextLevel();
    const Ref<GameMap> bonus = Match().mMapGame;
    ASSERT_EQ(Match().currTypeMap, TYPE_MAP::BONUS);
    GameMnger::Instance->NextLevel();
    EXPECT_EQ(Match().mMapGame, bonus);
    EXPECT_EQ(Match().currTypeMap, TYPE_MAP::BONUS);
}

}  // namespace
}  // namespace brawlix
