/*
 * Checks the overlay's popups and the dimming behind them: what opens, what closes, and which
 * callback is heard. Popups are closed through their buttons or the back key, and each callback
 * adds a letter to a shared string, so that string tells the whole story of a test, including
 * callbacks that must stay silent.
 */
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner_platform/back_key.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerOverlayTest : public GameTest {
protected:
    Object& root = Object::CreateRoot("Runner");
    CallbackInvoker& invoker = root.Add<CallbackInvoker>();
    ZentavoCanvas& canvas = AddOverlay(root);
    std::string heard;

    // Each letter stands for one callback, and the callback captures the fixture, so it must not
    // outlive the test.
    EventCallback Note(char what) {
        return [this, what](const std::any&) { heard += what; };
    }
    void PressBack() {
        StrikeBackKey([this] { Step(); });
    }
    bool Showing() const { return canvas.MessagePopup->object.IsActive(); }
};

TEST_F(RunnerOverlayTest, AMessageEndsByItsButtonsOrTheBackKey) {
    canvas.ShowMessagePopup("ok_button", {.closeCallback = Note('c')});
    EXPECT_FALSE(canvas.MessagePopup->SecondaryButton->object.IsActive());
    EXPECT_TRUE(BehaviourPopup::APopIsDisplayed);
    PressBack();
    EXPECT_EQ(heard, "c");
    // The popup, the dimming and the shared flag must go together, or the game would stay dark or
    // still think a popup is open.
    EXPECT_FALSE(Showing() || canvas.BlackScreen->object.IsActive() || BehaviourPopup::APopIsDisplayed);

    canvas.ShowMessagePopup("ok_button",
                            {.closeCallback = Note('c'), .useActionButton = true, .actionCallback = Note('a')});
    canvas.MessagePopup->SecondaryButton->Click();
    // The action button closes the popup without running the close callback, so one 'a' is added
    // and no 'c'.
    EXPECT_EQ(heard, "ca");
    EXPECT_FALSE(Showing());

    canvas.ShowMessagePopup("ok_button", {.closeCallback = Note('c'),
                                          .mainBtnLK = "no_button",
                                          .useActionButton = true,
                                          .closeOnAction = false,
                                          .actionCallback = Note('a'),
                                          .actionButtonTextLocKey = "yes_button"});
    Step();
    EXPECT_EQ(canvas.MessagePopup->MainButton->label->GetText(), Localize("no_button"));
    EXPECT_EQ(canvas.MessagePopup->SecondaryButton->label->GetText(), Localize("yes_button"));
    // With closeOnAction off, the action leaves the popup open and the back key has to close it.
    // Over both steps just one 'a' is added, and the close callback is not heard.
    canvas.MessagePopup->SecondaryButton->Click();
    EXPECT_TRUE(Showing());
    PressBack();
    EXPECT_EQ(heard, "caa");
    EXPECT_FALSE(Showing());
}

TEST_F(RunnerOverlayTest, TheDimmingFadesInAndTheExitCallbackWaitsASecond) {
    // The callback waits for the fade to end: it has not come after 0.1 seconds but has by 0.3,
    // when the alpha stands at its final 0.75.
    canvas.EnableBlackScreen(Note('d'));
    Play(0.1);
    EXPECT_EQ(heard, "");
    Play(0.2);
    EXPECT_EQ(heard, "d");
    EXPECT_FLOAT_EQ(canvas.BlackScreen->GetColor().a, 0.75f);

    canvas.DisplayExitgame(Note('x'));
    // A popup that is not closable ignores the back key, and the same key works once the flag is
    // set back.
    canvas.ExitgamePopup->Get<BehaviourPopup>()->IsClosable = false;
    PressBack();
    EXPECT_TRUE(canvas.ExitgamePopup->IsActive());
    canvas.ExitgamePopup->Get<BehaviourPopup>()->IsClosable = true;
    PressBack();
    EXPECT_FALSE(canvas.ExitgamePopup->IsActive());
    // The popup is gone at once but its callback is not: nothing after 0.8 seconds, then 'x' by
    // 1.2.
    Play(0.8);
    EXPECT_EQ(heard, "d");
    Play(0.4);
    EXPECT_EQ(heard, "dx");
}

TEST_F(RunnerOverlayTest, AnUpdateWithoutAnAddressShowsNothing) {
    canvas.DisplayGameNeedUpdate(true);
    EXPECT_FALSE(canvas.UpdatePopup->IsActive());
    // The dimming must stay away as well, or it would cover the game with no popup to close.
    EXPECT_FALSE(canvas.BlackScreen->object.IsActive());
}

}  // namespace
}  // namespace runner
