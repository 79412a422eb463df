/*
 * Builds the reward popup's objects and wires them to its script, then returns it switched off.
 * One animator moves the whole popup and a second one turns the coin, so the coin can be replayed
 * by itself. The state and trigger names used here are the ones that RewardPopup and
 * Reward3DController ask for, and must stay the same in both places.
 */
#include "game/runner/screens/reward_popup_template.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/effects/fades.h"
#include "game/runner/screens/reward_popup.h"
#include "game/runner/screens/screen_parts.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {

RewardPopup& AddRewardPopup(Object& canvas) {
    Object& root = ui::Box(canvas, "RewardPopup").Fill();
    auto& popup = root.Add<RewardPopup>();
    auto& animator = root.Add<Animator>(kClips);
    // Unscaled time keeps the popup moving while the game's own time is slowed or stopped; the
    // coin's animator is set the same way.
    animator.unscaledTime = true;
    AnimatorLayer& layer = animator.AddLayer();
    // An empty state to rest in, before Init plays the entry and again after the closing clip.
    layer.EmptyState("Hidden");
    layer.States({"RewardPopup_appear", "RewardPopup_shown", "RewardPopup_close"});
    layer.From("RewardPopup_appear").To("RewardPopup_shown").AtEnd().Fade(0);
    // Closing is possible from the entry too, so a tap on OK before the popup has settled is
    // answered at once.
    layer.FromEach({"RewardPopup_appear", "RewardPopup_shown"}).To("RewardPopup_close").On("Close").Fade(0);
    layer.From("RewardPopup_close").To("Hidden").AtEnd().Fade(0);
    popup.AnimController = animator;

    ui::Shade(root);
    auto box = ui::Box(root, "RewardPanel").Size(600, 620);
    auto dialog = ui::Dialog(box, {.size = {600, 0}, .closable = false, .springs = false});
    auto column = ui::Column(dialog.body, {.gap = 16});
    // The coin flips in, a turn of its own inside the holder that the popup's clips swing.
    auto coin = ui::Icon(ui::Box(column, "RewardCoin").Size(180, 180), "RewardModel", "coin", 180);
    auto& flips = coin.GetObject().Add<Animator>(kClips);
    flips.unscaledTime = true;
    flips.AddLayer().States({"Reward_Appear"});
    auto& model = coin.GetObject().Add<Reward3DController>();
    model.AnimController = flips;
    popup.Reward3D = model;
    popup.NumberText = Digits(column, "Amount", theme::Huge.Sized(96).Colored(theme::Gold));
    auto answers = ui::Row(column, {.gap = 24});
    auto twice = RunnerFeel(ui::Button(answers, "Double", {.icon = "ad", .look = {"button_blue", kButtonText, 6}}))
                     .Size(250, 100);
    ui::Icon(twice, "Coin", "coin", 44);
    // The double's digits sit inside the button, so they disappear with it when Init hides the
    // offer.
    popup.NumberX2Text = Digits(twice, "Doubled", kButtonText);
    twice->clicked.Add(&popup, &RewardPopup::DoubleButtonclicked);
    popup.DoubleButton = twice;
    auto ok = ActionButton(answers, "OK", "ok_button", "check").Size(250, 100);
    ok->clicked.Add(&popup, &RewardPopup::OKButtonclicked);
    // The coins are taken with a flash of gold over the panel.
    auto flash = ui::Picture(box, "Flash", "white").Fill();
    // Fully transparent at first, so the picture that fills the panel is not seen until a flash.
    flash->SetColor({1, 1, 1, 0});
    auto& flashes = flash.GetObject().Add<Flash>();
    // Both buttons get the flash as a second handler, beside the one that does their work.
    for (ui::ButtonWidget* taken : {&*twice, &*ok}) taken->clicked.Add(&flashes, &Flash::FlashNow);
    // Switched off last, once everything is in place; Init switches it on.
    root.SetActive(false);
    return popup;
}

}  // namespace runner
