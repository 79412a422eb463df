/*
 * Checks that clips and tweens move interface elements relative to their own resting place and let
 * go of them properly. The fixture gives the screen a known size and the panel a known offset, and
 * the expected positions follow from these two.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace {

class InterfaceMotionTest : public EngineTest {
protected:
    InterfaceMotionTest() {
        ui::Element::Of(screen).SetSize({800, 600});
        image.element.SetOffset({10, 20});
    }

    Object& screen = Object::CreateRoot("Screen");
    Object& panel = screen.AddChild("Panel");
    ui::Image& image = panel.Add<ui::Image>();
};

TEST_F(InterfaceMotionTest, APanelShiftsByItsParentsSizeAndSlidesFromItsPlace) {
    auto& player = screen.Add<AnimationPlayer>();
    // A shift is a share of the parent's size and a slide is in plain units, both added to the
    // offset: 10 - 800 = -790 and 20 + 50 = 70.
    player.AddClip(MakeAsset<AnimationClip>(ClipData("Enter", 1)
                                                .Track("Panel", "shift", {{0, {-1, 0}}, {1, 0}})
                                                .Track("Panel", "slide", {{0, {0, 50}}, {1, 0}})));
    player.Play("Enter");
    EXPECT_EQ(panel.LocalPosition(), Vec3(-790, 70, 0));
    Play(1.1);
    EXPECT_EQ(panel.LocalPosition(), Vec3(10, 20, 0));
}

TEST_F(InterfaceMotionTest, APopupHiddenWhileSpringingInComesBackWhole) {
    auto& player = panel.Add<AnimationPlayer>("Clips/Interface");
    player.Play("SpringIn");
    Step(2);
    EXPECT_LT(panel.LocalScale().x, 0.9f);
    EXPECT_LT(panel.Get<ui::Group>()->Alpha(), 0.5f);
    // Going inactive in mid-spring must restore full scale and opacity, or the popup would return
    // small and faint.
    panel.SetActive(false);
    panel.SetActive(true);
    Step();
    EXPECT_EQ(panel.LocalScale().x, 1);
    EXPECT_EQ(panel.Get<ui::Group>()->Alpha(), 1);
}

TEST_F(InterfaceMotionTest, KillingAGraphicsTweensSparesThoseOfItsRectangle) {
    TweenOffset(panel, ui::Vertical, -100, 1);
    TweenColor(image, kBlack, 1).WithEase(Ease::Linear);
    TweenFill(image, 0, 0.25f);
    Play(0.5);
    // The fill has finished by now and the colour is halfway, so it stays at 0.5. The offset tween
    // belongs to the panel's rectangle and runs on to -100.
    Tweens::Kill(image);
    Play(1);
    EXPECT_NEAR(image.GetColor().g, 0.5f, 0.001f);
    EXPECT_EQ(image.FillAmount(), 0);
    EXPECT_EQ(image.element.Offset(), Vec2(10, -100));
}

}  // namespace
