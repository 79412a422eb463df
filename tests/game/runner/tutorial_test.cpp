/*
 * Checks the tutorial's three helpers apart from a real run: the handler that switches panels and
 * hands by step number, the zone that slows time, and the mask that darkens the screen around a
 * target. Each is built bare on a canvas or a root, called directly, and judged by active flags,
 * ratios or screen rectangles. Timed effects need Play between the call and the check.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/runner/run/time_warp_script.h"
#include "game/runner/screens/tutorial_handler.h"
#include "game/runner/screens/tutorial_mask.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "support/engine_test.h"

namespace runner {
namespace {

class RunnerTutorialTest : public EngineTest {
protected:
    Object& canvas = []() -> Object& {
        Object& object = Object::CreateRoot("Canvas");
        ui::MakeCanvas(object, {.size = ui::Canvas::kPortrait});
        return object;
    }();
};

TEST_F(RunnerTutorialTest, EachStepShowsItsPanelAndHandAndTheOthersChangeNothing) {
    auto& handler = canvas.AddChild("Tutorial").Add<TutorialHandler>();
    std::vector<Ref<Object>> panels, hands;
    for (Ref<Object>* slot : {&handler.TutoRetry, &handler.TutoTurn, &handler.TutoShortJump, &handler.TutoDoubleJump,
                              &handler.TutorialEnd}) {
        *slot = handler.object.AddChild("Panel");
        panels.push_back(*slot);
    }
    for (Ref<Object>* slot : {&handler.TutoTurnHand, &handler.TutoShortJumpHand, &handler.TutoDoubleJumpHand}) {
        *slot = handler.object.AddChild("Hand");
        hands.push_back(*slot);
    }
    // Gives one digit for each object, in the order of the lists above, so "00100" means that only
    // the third panel, TutoShortJump, is on.
    const auto shown = [](const std::vector<Ref<Object>>& objects) {
        std::string flags;
        for (const Ref<Object>& each : objects) flags += each->IsActiveSelf() ? '1' : '0';
        return flags;
    };
    handler.DisplayTutorialStep(3);
    EXPECT_EQ(shown(panels), "00100");
    EXPECT_EQ(shown(hands), "010");
    for (int step : {0, 2, 4, 6, 8}) handler.DisplayTutorialStep(step);
    EXPECT_EQ(shown(panels), "00100");
    handler.DisplayTutorialStep(7);
    EXPECT_EQ(shown(panels), "00010");
    EXPECT_EQ(shown(hands), "001");
    handler.DisplayTutorialStep(-1);
    EXPECT_EQ(shown(panels), "00000");
    // Hiding the panels leaves the hand's own flag as it was.
    EXPECT_EQ(shown(hands), "001");

    // The retry panel goes after real time, even while the run is slowed down.
    Time::SetScale(0.1f);
    handler.ResumeTutorial();
    EXPECT_EQ(shown(panels), "10000");
    // At a tenth of the speed, 0.9 seconds are only 0.09 on the scaled clock, so a panel timed by
    // that clock would still be up.
    Play(0.9);
    EXPECT_EQ(shown(panels), "00000");
    Time::SetScale(1);

    handler.EndTutorial();
    EXPECT_EQ(shown(panels), "00001");
    Play(2.1);
    EXPECT_FALSE(handler.object.IsActiveSelf());
}

TEST_F(RunnerTutorialTest, ASlowZoneActsOnlyOnItsHeadingAndFadesOutBetweenItsRadii) {
    Object& place = Object::CreateRoot("Zone");
    place.SetLocalPosition({10, 0, 0});
    auto& zone = place.Add<TimeWarpScript>();
    const struct {
        Vec3 at;
        bool goingRight, inJump;
        float ratio;
    } cases[] = {
        {{12.9f, 0, 0}, true, false, 0.5f},  // a new zone slows fully all the way to its radius
        {{13.1f, 0, 0}, true, false, 1},
        {{10, 0, 0}, false, false, 1},
        {{10, 0, 0}, true, true, 1},
    };
    // The zone reaches 3 units from x = 10: 12.9 lies inside and gets the ratio 0.5, while 13.1
    // lies outside and keeps 1, the normal speed. The wrong heading or a jump also gives 1, even
    // at the centre.
    for (const auto& each : cases) {
        EXPECT_FLOAT_EQ(zone.TimeRatio(each.at, each.goingRight, zone.ActiveOnTheGround, each.inJump), each.ratio)
            << each.at.x << " " << each.goingRight << " " << each.inJump;
    }
    zone.InnerRadius = 1;
    // At 2 units from the centre the point is halfway between the radii 1 and 3, so the ratio is
    // halfway between 0.5 and 1.
    EXPECT_FLOAT_EQ(zone.TimeRatio({12, 0, 0}, true, zone.ActiveOnTheGround, false), 0.75f);
}

TEST_F(RunnerTutorialTest, TheMaskDarkensAllAroundItsTargetAndFadesAway) {
    auto target = ui::Button(canvas, "Target", {.text = "Go"}).Pin(ui::Center, 100, -200).Size(200, 80);
    TutorialMask& mask = AddTutorialMask(canvas);
    mask.HideMask(0.2f, 0);
    EXPECT_FALSE(mask.object.IsActiveSelf());

    mask.ShowTutoMaskWithClick(target.GetElement(), "Tap here", {0, 60}, HintTextPosition::Top, -40, 0, 0.2f, 0.7f);
    Play(0.5);
    // The rectangles below are read from the layout, so it has to be brought up to date first.
    ui::UpdateLayouts();
    EXPECT_TRUE(mask.IsActive());
    EXPECT_NEAR(mask.PanelsColor().a, 0.7f, 1e-4);
    const Rect hole = mask.maskedPanel->ScreenRect();
    const Rect aimed = target.GetElement().ScreenRect();
    EXPECT_TRUE(hole.Contains(aimed.min) && hole.Contains(aimed.Max()));
    EXPECT_NEAR(mask.leftPanel->ScreenRect().Max().x, hole.min.x, 1);
    EXPECT_NEAR(mask.topPanel->ScreenRect().min.y, hole.Max().y, 1);
    EXPECT_TRUE(mask.floatingHintText->object.IsActiveSelf());

    mask.AddHand({0, 0}, Vec3(0));
    // Showing the mask already brought one hand; this is the second. An index past the end, such
    // as 9, gives the last hand.
    EXPECT_EQ(mask.Hands().size(), 2u);
    EXPECT_EQ(mask.GetClickHand(9), mask.Hands().back());

    mask.HideMask(0.2f, 0);
    // The hands go at once, while the mask object stays active until its fade has run.
    EXPECT_TRUE(mask.Hands().empty());
    Play(0.5);
    EXPECT_FALSE(mask.object.IsActiveSelf());
    EXPECT_FALSE(mask.GetClickHand(0));
}

}  // namespace
}  // namespace runner
