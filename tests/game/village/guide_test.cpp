/*
 * Plays the tutorial step by step with scripted taps, from placing the egg to building the well.
 * Each step waits for the hint's text before it acts, because the guide moves on in its own time.
 * While a lesson runs the player's clicks or camera may be held, so the tests also check that both
 * are released when it ends or when the guide is destroyed.
 */
#include "game/village/tutorial/guide.h"

#include "engine/kits/recycling_list.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/creatures/camera/person_camera.h"
#include "game/screens/hud/ui_tutorial.h"
#include "game/village/building_screens/building_detail.h"
#include "game/village/building_screens/ui_building.h"
#include "game/world/editing/cube_selector.h"
#include "village_test.h"

namespace {

class GuideTest : public VillageTest {
protected:
    // Any block counts as the egg.
    void PlaceTheEgg() {
        Guide::Instance->PlayTasks();
        Run(R"(carry 2
               until text "Set a egg here!"
               wait 1
               expect no object UIInGame/Close
               tap face 444,27,606 top
               until text "Check a egg here!"
               wait 1)");
    }

    // Free means that clicking and holding both work, no block is fixed as the sole target and the
    // camera can turn. One restriction left behind is enough to fail.
    static bool IsPlayerFree() {
        return CubeSelector::EnableClick && CubeSelector::EnableHold && !CubeSelector::FixedPosition &&
               !PersonCamera::Instance->fixedRotation;
    }
};

TEST_F(GuideTest, PickingTheEggUpEndsItsTaskToo) {
    PlaceTheEgg();
    EXPECT_NE(At({444, 28, 606}).DefId, 0);
    Run(R"(hold @GuideTarget 1.5
           until buildings WorkShop 1
           expect no object UITutorial
           expect tappable @UIInGame/Close
           expect setting Equip0 "1")");
    EXPECT_TRUE(IsPlayerFree());
}

TEST_F(GuideTest, DestroyingItFreesThePlayer) {
    PlaceTheEgg();
    // Without this the last check would pass even if the guide had never held the player.
    ASSERT_FALSE(IsPlayerFree());
    Guide::Instance->object.DestroyNow();
    EXPECT_TRUE(IsPlayerFree());
}

TEST_F(GuideTest, TheBuildButtonIsTaughtOnlyToBeginners) {
    Player::SetLevel(2);
    // At level 2 the limit is inclusive: 100 experience still gets the lesson, 101 does not. The
    // larger value goes first because the second pass leaves the lesson running.
    for (const int exp : {101, 100}) {
        Player::SetExp(exp);
        Guide::Instance->PlayClickShowBuildingTasks();
        Play(0.3);
        EXPECT_EQ(Guide::IsTeachingBuildButton(), exp == 100);
    }
}

TEST_F(GuideTest, TheFirstFinishedBuildingLeadsToTheWell) {
    SetMoney(500, 0);
    AddHut(true, 0, {440, 28, 596});
    // Tapping the farm and trying to close the catalogue must not move the lesson on; the hint
    // stays until the well is chosen. The errands map is hidden meanwhile and can be tapped again
    // once the well is placed.
    Run(R"(wait 1
           tap @UIBuildingFinish/Claim
           until text "Click build button!"
           expect no object Errands/Map
           tap @UIInGame/Build
           until text "Select well house!"
           tap "Farm"
           tap @UIBuilding/Close
           expect text "Select well house!"
           tap "Well"
           until text "Click building a house!")");
    // The hand, not mirrored, points at the button, and the card leaves the button in sight.
    const auto rect = [](Object& object) { return ui::Element::Of(object).ScreenRect(); };
    const BuildingDetail::BuildingButton& button = BuildingDetail::Instance->buildButton;
    UITutorial& hint = *UITutorial::Instance;
    const Rect hand = rect(*hint.hand->object.FindDescendant("Picture"));
    EXPECT_EQ(hint.hand->object.LocalScale().x, 1);
    EXPECT_FALSE(hand.Intersection(rect(button.buildButton->object)).IsEmpty());
    EXPECT_TRUE(rect(hint.advice->object).Intersection(rect(button.buildButton->object)).IsEmpty());
    Run(R"(tap @Detail/BuildButton
           until no object UITutorial
           tap @Buttons/Build
           expect buildings Well 1
           expect tappable @Errands/Map)");
    EXPECT_TRUE(Buildings().Find({429, 28, 603}));
    EXPECT_TRUE(IsPlayerFree());
}

// In a small window the catalogue shrinks to the screen in its first frame: the hand still lands on the well's card,
// and the advice beside it, not on it.
TEST_F(GuideTest, TheHandFindsTheWellInASmallWindowToo) {
    // Set before the catalogue is opened, so that its first frame is already laid out for the
    // small window.
    Display::SetWindowSize({900, 600});
    SetMoney(500, 0);
    AddHut(true, 0, {440, 28, 596});
    Run(R"(wait 1
           tap @UIBuildingFinish/Claim
           until text "Click build button!"
           tap @UIInGame/Build
           until text "Select well house!"
           wait 0.5)");
    UITutorial& hint = *UITutorial::Instance;
    const Rect card = ui::Element::Of(*UIBuilding::Instance->scrollRect->CellOf(0)).ScreenRect();
    // The corner of the hand's rectangle is what must touch the card; the rest of the picture may
    // reach beyond it.
    EXPECT_TRUE(card.Contains(ui::Element::Of(hint.hand->object).ScreenRect().min));
    EXPECT_TRUE(ui::Element::Of(hint.advice->object).ScreenRect().Intersection(card).IsEmpty());
    // The window size outlives the test, so it is put back for those that follow.
    Display::SetWindowSize({1280, 720});
}

}  // namespace
