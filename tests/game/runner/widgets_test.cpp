#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "base/clock.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner/widgets/button_behaviour.h"
#include "game/runner/widgets/text_widgets.h"
#include "support/engine_test.h"

namespace runner {
namespace {

class RunnerWidgetsTest : public EngineTest {
protected:
    Object& canvas = []() -> Object& {
        Object& object = Object::CreateRoot("Canvas");
        ui::MakeCanvas(object, {.size = ui::Canvas::kPortrait});
        return object;
    }();
};

TEST_F(RunnerWidgetsTest, ADigitDisplayRedrawsOnlyOnAChange) {
    BitmapDigitDisplay& digits = *Digits(canvas, "Digits", theme::Body);
    digits.SetValue(0);
    EXPECT_EQ(digits.TextValue(), "0");
    digits.SetValue(42);
    digits.SetTextValue("x00:47");
    digits.SetValue(42);
    EXPECT_EQ(digits.TextValue(), "x00:47");
    EXPECT_EQ(digits.Value(), 42);
    digits.SetValue(43);
    EXPECT_EQ(digits.TextValue(), "43");
}

TEST_F(RunnerWidgetsTest, ASwitchedOffButtonFadesItsCaptionOnce) {
    auto button = ui::Button(canvas, "Button", {.text = "Go"});
    auto& behaviour = button.GetObject().Add<ButtonBehaviour>();
    behaviour.ButtonText = button->label;
    Step();
    behaviour.SetInteractable(false);
    behaviour.SetInteractable(false);
    EXPECT_FALSE(behaviour.Interactable());
    EXPECT_FLOAT_EQ(button->label->GetColor().a, 0.5f);
    behaviour.SetInteractable(true);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FLOAT_EQ(button->label->GetColor().a, 1);
}

TEST_F(RunnerWidgetsTest, AMadeUpSubtitleFillsEachPlaceAndFitsInTwoLines) {
    for (int draw = 0; draw < 200; ++draw) {
        const std::string title = HomeMenuController::GenerateSubTitle();
        EXPECT_TRUE(title.starts_with("and the ")) << title;
        EXPECT_EQ(title.find('('), std::string::npos) << title;
    }
    auto label = ui::Label(canvas, "Title", theme::Heading.Sized(48)).Pin(ui::Center);
    label.GetElement().SetFit(false, false);
    label->SetSmallestScale(1);
    HomeMenuController::SetFakeTitle(*label, "and the Ark");
    EXPECT_EQ(label->GetText(), "and the Ark");
    EXPECT_FLOAT_EQ(label.GetElement().OffsetMax().x - label.GetElement().OffsetMin().x, 941);

    HomeMenuController::SetFakeTitle(*label, "and the Prophecy of the Forbidden Tamagochi of the Winds");
    EXPECT_EQ(label->GetText(), "and the Prophecy of the Forbidden Tamagochi of the Winds");
    EXPECT_LE(label->PreferredHeight(), 178);
    EXPECT_LT(label.GetElement().OffsetMax().x - label.GetElement().OffsetMin().x, 941);
}

TEST_F(RunnerWidgetsTest, ABestFitKeepsAFittingSizeAndFallsToItsSmallestOtherwise) {
    for (const auto& [text, width, size] : std::vector<std::tuple<std::string, float, float>>{
             {"OK", 300, 30}, {"A caption far too long for so narrow a box", 40, 10}}) {
        auto label = ui::Label(canvas, "Label", theme::Body, text).Pin(ui::Center).Size(width, 60);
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
    Play(3);
    EXPECT_FALSE(label->GetText().empty());
    const std::string zero = label->GetText();
    timer.TextAtTimeUp = "time_up";
    Step(3);
    EXPECT_EQ(label->GetText(), "time_up");
    timer.TextAtTimeUp.clear();
    timer.SetReferenceDate(Clock::UtcNow().AddSeconds(-30));
    Step(3);
    EXPECT_EQ(label->GetText(), zero);
}

TEST_F(RunnerWidgetsTest, APoppingTextBlinksEveryTenthOfASecond) {
    Object& holder = canvas.AddChild("Holder");
    auto label = ui::Label(holder, "Text", theme::Body, "!");
    auto& popping = holder.Add<PoppingTextScript>();
    popping.SetColor(theme::Red, true);
    EXPECT_EQ(label->GetColor(), theme::Red);
    std::set<std::pair<float, float>> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        seen.insert({label->GetColor().g, label->GetColor().b});
    }
    EXPECT_EQ(seen.size(), 2u);
    popping.SetColor(kWhite, false);
    Play(0.3);
    EXPECT_EQ(label->GetColor(), kWhite);
}

}  // namespace
}  // namespace runner
