#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner/widgets/button_behaviour.h"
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

}  // namespace
}  // namespace runner
