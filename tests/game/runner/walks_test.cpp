// The runner as a player meets it, from the main menu, with the parts of a walk that a script cannot set up.
#include <gmock/gmock.h>

#include "game/runner/run/game_play_script.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/session/game_manager.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerWalkTest : public GameTest {
protected:
    // In the runner's home screen, past the tutorial.
    void EnterPastTheTutorial() {
        Run("include runner/enter.steps");
        ZentavoSaveManager::Progress().WasTutorialPlayed = true;
        ZentavoSaveManager::SaveToDisk();
        GameManager& manager = *GameManager::Instance;
        manager.runningTutorialMode = false;
        // The tutorial's track was laid behind the home screen already.
        manager.GameView->GamePlay->ForceRebuild = true;
    }
};

TEST_F(RunnerWalkTest, TheFirstCardHasOnlyTheGiftWhichThenWaitsThreeMinutes) {
    EnterPastTheTutorial();
    // Without a tap the hero runs off the first corner: too early for a continue.
    Run(R"(tap "Play"
           until object Offer1/TutoHand within 30
           expect text "Free gift!"
           expect no text "Second chance"
           expect no object ButtomButtons
           expect no object Offer2)");
    const int64_t before = GameManager::GetCurrentSave().CurrencyAmount;
    Run(R"(tap "Free gift!"
           until tappable "OK"
           tap "OK"
           until no object RewardPopup)");
    const int64_t gift = GameManager::GetCurrentSave().CurrencyAmount - before;
    EXPECT_EQ(gift % 5, 0);
    EXPECT_GE(gift, 15);
    EXPECT_LE(gift, 100);
    Run(R"(expect text "Next gift in 3"
           expect tappable "Home")");
}

}  // namespace
}  // namespace runner
