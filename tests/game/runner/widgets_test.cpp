#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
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

}  // namespace
}  // namespace runner
