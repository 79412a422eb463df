/*
 * Enters the game through a script, opens the pause popup and clicks its buttons, checking that
 * the labels, the sound manager and the stored preferences change together and that going back
 * restarts time.
 */
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/popups/match_popups.h"
#include "game/brawler/sound_manager.h"
#include "game/startup/pages/popup_manager.h"
#include "support/game_test.h"

namespace brawlix {
namespace {

// The HUD's pause button opens it (play/brawler/pause); here it is shown as any popup is.
TEST_F(GameTest, ThePausePopupSwitchesMusicAndSoundAndResumesTheGame) {
    Run("include brawler/enter.steps");
    PopupPause& pause = PopupManager::ShowPopup<PopupPause>();
    Play(0.5);
    EXPECT_EQ(pause.txtMusic->GetText(), "ON");
    EXPECT_EQ(pause.txtSound->GetText(), "ON");

    pause.btnTurnMusic->Click();
    EXPECT_EQ(pause.txtMusic->GetText(), "OFF");
    EXPECT_FALSE(BrawlixSoundManager::Instance->IsEnableMusic);
    EXPECT_FALSE(PrefsBrawlix::MusicEnable());
    pause.btnTurnSound->Click();
    EXPECT_EQ(pause.txtSound->GetText(), "OFF");
    EXPECT_FALSE(PrefsBrawlix::SoundFxEnable());
    pause.btnTurnMusic->Click();
    EXPECT_EQ(pause.txtMusic->GetText(), "ON");

    // Time is stopped by hand, as showing the popup directly does not go through the pause button.
    // Going back must restore the scale at once, and the popup then has a second to finish
    // closing.
    Time::SetScale(0);
    pause.btnBack->Click();
    EXPECT_EQ(Time::Scale(), 1);
    Play(1);
    EXPECT_FALSE(pause.isShowed);
}

}  // namespace
}  // namespace brawlix
