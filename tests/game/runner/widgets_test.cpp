/*
 * Builds the runner's widgets in a small scene, drives them with values, frames and pointer input,
 * and reads back their text, colour, size, scale or sound. The first group of tests needs only a
 * canvas. The second adds a callback invoker and a sounds manager, because a click there has to
 * travel from the button through its effects script to the sound effects. Components are added to
 * a widget's object and set through their fields, and where they work frame by frame, Step or Play
 * must run before the result is read.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "base/clock.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_feed.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "game/runner/effects/gauges.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/sound/sound_manager.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner/widgets/button_behaviour.h"
#include "game/runner/widgets/button_widgets.h"
#include "game/runner/widgets/text_widgets.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/storage/user_settings.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerWidgetsTest : public EngineTest {
protected:
    // The lambda is called at once, so the reference is bound to an object that already has its
    // canvas. GoogleTest makes a new fixture for every test, so each test gets a canvas of its
    // own.
    Object& canvas = []() -> Object& {
        Object& object = Object::CreateRoot("Canvas");
        ui::MakeCanvas(object, {.size = ui::Canvas::kPortrait});
        return object;
    }();
};

TEST_F(RunnerWidgetsTest, ADigitDisplayRedrawsOnlyOnAChange) {
    BitmapDigitDisplay& digits = *Digits(canvas, "Digits", theme::Body);
    // A first value of zero has to be drawn too, so the display may not take 0 for a number
    // already on show.
    digits.SetValue(0);
    EXPECT_EQ(digits.TextValue(), "0");
    digits.SetValue(42);
    digits.SetTextValue("x00:47");
    digits.SetValue(42);
    // The repeated 42 counts as no change, because it is compared with the last number set and not
    // with the text on show. The text set by hand therefore stays until 43 arrives.
    EXPECT_EQ(digits.TextValue(), "x00:47");
    EXPECT_EQ(digits.Value(), 42);
    digits.SetValue(43);
    EXPECT_EQ(digits.TextValue(), "43");
}

// Switching off greys every picture of the button, even where greying of the target was not allowed, and fades the
// caption once; switching on gives the pictures their own look back.
TEST_F(RunnerWidgetsTest, ASwitchedOffButtonGreysItsPicturesAndFadesItsCaptionOnce) {
    auto button = ui::Button(canvas, "Button", {.text = "Go", .icon = "hand"});
    // A face drawn by code, as a mission timer's, is a picture too.
    const Ref<ui::Graphic> face = ui::Box(button, "Clock").Size(36, 36).GetObject().Add<PieGauge>();
    auto& behaviour = button.GetObject().Add<ButtonBehaviour>();
    behaviour.ButtonText = button->label;
    behaviour.AllowGreying = false;
    Step();
    behaviour.SetInteractable(false);
    // The second call must change nothing more: a fade that halved the alpha on each call would
    // leave 0.25 here instead of 0.5.
    behaviour.SetInteractable(false);
    EXPECT_FALSE(behaviour.Interactable());
    EXPECT_FLOAT_EQ(button->label->GetColor().a, 0.5f);
    for (const Ref<ui::Graphic>& picture : {Ref<ui::Graphic>(button->image), Ref<ui::Graphic>(button->icon), face}) {
        // The addresses are compared, so the pictures must share the one grey material rather than
        // hold copies of it.
        EXPECT_EQ(picture->GetMaterial().Get(), &ui::Graphic::GreyMaterial()) << picture->object.name;
    }
    behaviour.SetInteractable(true);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FLOAT_EQ(button->label->GetColor().a, 1);
    for (const Ref<ui::Graphic>& picture : {Ref<ui::Graphic>(button->image), Ref<ui::Graphic>(button->icon), face}) {
        // These pictures had no material of their own to begin with, so getting their look back
        // means an empty material again.
        EXPECT_FALSE(picture->GetMaterial()) << picture->object.name;
    }
}

// A press shrinks the button by 0.05 of its own scale, whatever its size, and the release brings it back.
TEST_F(RunnerWidgetsTest, APressedButtonShrinksByTheSameAmountWhateverItsSize) {
    auto button = ui::Button(canvas, "Button", {.text = "Go"}).Size(224, 68);
    auto& behaviour = button.GetObject().Add<ButtonBehaviour>();
    // This value does not last: within two frames the behaviour replaces it with its own, 1 - 0.05
    // = 0.95, so a scale set from outside before the start has no effect.
    behaviour.ScaleOnClick = Vec3(0.5f);
    Step(2);
    EXPECT_EQ(behaviour.ScaleOnClick, Vec3(0.95f));
    InputFeed::Press(button->element.ScreenRect().Center(), InputFeed::kMouse);
    Play(0.2);
    EXPECT_EQ(button.GetObject().LocalScale(), Vec3(0.95f));
    // The press scales the object itself. The element's effect has a separate scale, which must
    // stay at 1 or the two would multiply.
    EXPECT_FLOAT_EQ(button->element.GetEffect().scale, 1);
    InputFeed::Release(InputFeed::kMouse);
    Play(0.2);
    EXPECT_EQ(button.GetObject().LocalScale(), Vec3(1));
}

TEST_F(RunnerWidgetsTest, AMadeUpSubtitleFillsEachPlaceAndFitsInTwoLines) {
    // One call shows just one made-up title, so many are drawn to reach the different patterns and
    // words.
    for (int draw = 0; draw < 200; ++draw) {
        const std::string title = HomeMenuController::GenerateSubTitle();
        EXPECT_TRUE(title.starts_with("and the ")) << title;
        // A bracket left in the title would be a place that was not filled.
        EXPECT_EQ(title.find('('), std::string::npos) << title;
    }
    auto label = ui::Label(canvas, "Title", theme::Heading.Sized(48)).Pin(ui::Center);
    // Fitting to the text is switched off, so that the width measured below is the one
    // SetFakeTitle gives.
    label.GetElement().SetFit(false, false);
    label->SetSmallestScale(1);
    HomeMenuController::SetFakeTitle(*label, "and the Ark");
    EXPECT_EQ(label->GetText(), "and the Ark");
    // The label is pinned to a single point, so the right offset less the left one is its width. A
    // short title gets the full 941.
    EXPECT_FLOAT_EQ(label.GetElement().OffsetMax().x - label.GetElement().OffsetMin().x, 941);

    HomeMenuController::SetFakeTitle(*label, "and the Prophecy of the Forbidden Tamagochi of the Winds");
    EXPECT_EQ(label->GetText(), "and the Prophecy of the Forbidden Tamagochi of the Winds");
    EXPECT_LE(label->PreferredHeight(), 178);
    // A title that needs a second line gets a narrower box than a short one, while its height must
    // stay within 178.
    EXPECT_LT(label.GetElement().OffsetMax().x - label.GetElement().OffsetMin().x, 941);
}

TEST_F(RunnerWidgetsTest, ABestFitKeepsAFittingSizeAndFallsToItsSmallestOtherwise) {
    // The short text has room in 300 and keeps its size of 30. The long one has just 40 and stops
    // at 10, even if it still does not fit.
    for (const auto& [text, width, size] : std::vector<std::tuple<std::string, float, float>>{
             {"OK", 300, 30}, {"A caption far too long for so narrow a box", 40, 10}}) {
        auto label = ui::Label(canvas, "Label", theme::Body, text).Pin(ui::Center).Size(width, 60);
        // The label may not shrink its text by itself, so a change of size comes from
        // BestFitStaticFont.
        label->SetSmallestScale(1);
        auto& fit = label.GetObject().Add<BestFitStaticFont>();
        fit.UpdateSize();
        EXPECT_FLOAT_EQ(label->FontSize(), size) << text;
    }
}

TEST_F(RunnerWidgetsTest, ATimerShowsItsTimeUpTextOnlyOnceTheDateHasPassed) {
    auto label = ui::Label(canvas, "Timer", theme::Body);
    auto& timer = label.GetObject().Add<TimerText>();
    timer.TextComponent = label;
    timer.ShortTime = true;
    timer.SetReferenceDate(Clock::UtcNow().AddSeconds(2));
    Step(3);
    EXPECT_FALSE(label->GetText().empty());
    // The date was two seconds ahead, so three more seconds take the timer past it. With no
    // time-up text given, it goes on showing its zero, which is kept for the comparison at the
    // end.
    Play(3);
    EXPECT_FALSE(label->GetText().empty());
    const std::string zero = label->GetText();
    timer.TextAtTimeUp = "time_up";
    Step(3);
    EXPECT_EQ(label->GetText(), "time_up");
    timer.TextAtTimeUp.clear();
    // A date 30 seconds gone must read the same as one just passed, so the time left stops at zero
    // and does not count on below it.
    timer.SetReferenceDate(Clock::UtcNow().AddSeconds(-30));
    Step(3);
    EXPECT_EQ(label->GetText(), zero);
}

TEST_F(RunnerWidgetsTest, APoppingTextBlinksEveryTenthOfASecond) {
    // The script sits on the parent and the label on the child, so the colour has to reach a text
    // below the script's own object.
    Object& holder = canvas.AddChild("Holder");
    auto label = ui::Label(holder, "Text", theme::Body, "!");
    auto& popping = holder.Add<PoppingTextScript>();
    popping.SetColor(theme::Red, true);
    EXPECT_EQ(label->GetColor(), theme::Red);
    // The set keeps one entry for each different colour, so 30 frames of blinking must give
    // exactly two, with no shades in between.
    std::set<std::pair<float, float>> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        seen.insert({label->GetColor().g, label->GetColor().b});
    }
    EXPECT_EQ(seen.size(), 2u);
    popping.SetColor(kWhite, false);
    // With blinking off the colour must hold, and 0.3 seconds is long enough for three changes had
    // it gone on.
    Play(0.3);
    EXPECT_EQ(label->GetColor(), kWhite);
}

class RunnerButtonTest : public GameTest {
protected:
    // Members are initialised in the order they are declared, so the root has to come before the
    // invoker and the sounds that are added to it.
    Object& root = Object::CreateRoot("Runner");
    CallbackInvoker& invoker = root.Add<CallbackInvoker>();
    SoundsManager& sounds = AddSounds(root);
    Object& canvas = []() -> Object& {
        Object& object = Object::CreateRoot("Canvas");
        ui::MakeCanvas(object, {.size = ui::Canvas::kPortrait});
        return object;
    }();
};

// A click sounds through the runner's effects, with the usual click when the button names none, and not at all
// while the button is switched off.
TEST_F(RunnerButtonTest, AClickSoundsOnlyWhileTheButtonIsOn) {
    // Effects are switched on first, so that the silence in the first half is due to the button
    // and not to the setting.
    UserSettings::CurrentSettings().SfxActive = true;
    auto button = ui::Button(canvas, "Button", {.text = "Go"});
    auto& fx = button.GetObject().Add<ButtonFXScript>();
    fx.SoundPathEffect.clear();
    Step();
    SoundManager& effects = SoundManager::instance();
    // Each sound started adds a child to the listener, and a listener that does not exist yet
    // counts as no sound.
    const auto channels = [&] { return effects.Listener() ? effects.Listener()->ChildCount() : 0; };

    button->SetInteractable(false);
    // Raising the event directly goes past the button's own handling of input, so the effects
    // script itself has to notice that the button is off.
    button->clicked.Raise();
    Step();
    EXPECT_EQ(channels(), 0);

    button->SetInteractable(true);
    button->clicked.Raise();
    Step();
    // The default is written into the field and not just played, so the path can be read back
    // after the click.
    EXPECT_EQ(fx.SoundPathEffect, ButtonFXScript::kDefaultClick);
    ASSERT_EQ(channels(), 1);
    EXPECT_EQ(effects.Listener()->Child(0).Get<AudioSource>()->clip->name, "button_click");
}

// A held button's caption moves down and comes back once the finger lets go; a switched-off button's stays put.
TEST_F(RunnerButtonTest, AHeldButtonsCaptionMovesWhileItIsHeld) {
    auto button = ui::Button(canvas, "Button", {.text = "Go"}).Size(300, 120);
    auto& texts = button.GetObject().Add<AnimButtonTexts>();
    texts.TextToAnimate = button->label->element;
    texts.AnimPoz = {0, -8};
    Step(2);
    const Vec2 middle = button->element.ScreenRect().Center();
    const auto press = [&](bool down) {
        if (down) {
            InputFeed::Press(middle, InputFeed::kMouse);
        } else {
            InputFeed::Release(InputFeed::kMouse);
        }
        // The frames let the press or release reach the button and the caption take its new place
        // before anything is read.
        Step(2);
    };

    press(true);
    EXPECT_TRUE(texts.IsHolding());
    EXPECT_EQ(texts.TextToAnimate->Offset(), Vec2(0, -8));
    press(false);
    EXPECT_FALSE(texts.IsHolding());
    EXPECT_EQ(texts.TextToAnimate->Offset(), Vec2(0, 0));

    button->SetInteractable(false);
    press(true);
    EXPECT_FALSE(texts.IsHolding());
    EXPECT_EQ(texts.TextToAnimate->Offset(), Vec2(0, 0));
    // The pointer is let go here too, so that the test does not end with a press still held.
    press(false);
}

}  // namespace
}  // namespace runner
