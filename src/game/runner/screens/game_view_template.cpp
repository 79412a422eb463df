/*
 * Builds the in-run view as a tree of objects and hands each part to the GameViewScript that
 * drives it. AddGame makes the page, the script and its animator, then the score and pause button,
 * and the helpers add the tutorial, the count down and the two popups, storing what the script
 * needs in its fields. Clicks are bound here to methods of the script or of the popup concerned.
 * The trigger names given to the animators are the link to the code that fires them, so both sides
 * have to change together. The animators run on unscaled time, independent of any slowing of the
 * game.
 */
#include "game/runner/screens/game_view_template.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/run_popups.h"
#include "game/runner/screens/screen_parts.h"
#include "game/runner/screens/tutorial_handler.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {

namespace {

// The overlay starts hidden, and GameViewScript switches it on only when a run begins in tutorial
// mode. Within it each card, hand and glow also starts switched off, so showing the overlay alone
// shows no lesson.
void AddTutorial(Object& view, GameViewScript& gameView) {
    Object& overlay = ui::Box(view, "Tutorial").Fill().Hidden();
    auto& handler = overlay.Add<TutorialHandler>();
    gameView.TutorialHandler_ = handler;

    // The hero runs in the upper half, and the stretch that a lesson is about lies between him and the foot of the
    // screen. So the panels and their hand share one band at the foot, above the banner, the hand beside the panel
    // where a tap acts, and nothing of them reaches up over the track; both let taps through. Both are placed from
    // the foot, so that a shorter screen leaves them whole and apart.
    constexpr float kCardHeight = 150, kCardMiddle = kBannerRoom + 5 + kCardHeight / 2;
    // Measured from the screen's middle, the card reaches from -342 to 198 and the hand from 216
    // to 336, which leaves 18 between them. Changing one width or shift means working out the
    // others again.
    constexpr float kCardWidth = 540, kCardShift = -72;  // the card's middle, left of the screen's
    constexpr float kHandSize = 120, kHandShift = 276, kGlowSize = 250;
    const auto panel = [&](std::string name, std::string key, std::string_view icon) -> Ref<Object> {
        auto card = ui::Panel(overlay, std::move(name), theme::Card)
                        .Pin(ui::Bottom, kCardShift, kCardMiddle)
                        .Size(kCardWidth, kCardHeight);
        card->blocksPointer = false;
        if (!icon.empty()) ui::Icon(card, "Icon", icon, 72).At(ui::Left, 24, 0);
        // The lesson reads on from its icon. One of three lines, as in German, shrinks to stay on its card.
        KeyLabel(card, "Text", kHeading.Aligned(ui::Left), std::move(key))
            .Fill({112, 14, 24, 14})
            ->SetSmallestScale(0.7f);
        card.GetObject().SetActive(false);
        return card;
    };
    handler.TutoTurn = panel("TutoTurn", "tuto_turn", "rotate_right");
    handler.TutoShortJump = panel("TutoShortJump", "tuto_jump", "jump");
    handler.TutoDoubleJump = panel("TutoDoubleJump", "tuto_doublejump", "jump");
    handler.TutoRetry = panel("TutoRetry", "tuto_retry", "refresh");
    handler.TutorialEnd = panel("TutorialEnd", "tuto_end", "star");

    // While time is slowed down, a glow behind the hand says that now is the moment.
    const auto animate = [&](ui::Built<ui::Image> image, std::string_view state, int index) -> Ref<Object> {
        auto& animator = image.GetObject().Add<Animator>(kClips);
        // On game time the hand would slow down together with the zone it is pointing out.
        animator.unscaledTime = true;
        animator.AddLayer().States({std::string(state)});
        // The index fixes the order in HandAnimators: 0 for the glow, then 1 to 3 for the turn,
        // short jump and double jump hands. The at() call throws on an index beyond the end
        // instead of writing past it.
        handler.HandAnimators.at(index) = animator;
        image.GetObject().SetActive(false);
        return image;
    };
    handler.MatrixHand = animate(
        ui::Icon(overlay, "MatrixHand", "glow", kGlowSize).Pin(ui::Bottom, kHandShift, kCardMiddle).Tint(theme::Gold),
        "Glow", 0);
    // All three hands share one spot, 8 below the glow's middle, and so are meant to be shown one
    // at a time.
    const auto hand = [&](std::string name, int index) {
        return animate(
            ui::Icon(overlay, std::move(name), "hand", kHandSize).Pin(ui::Bottom, kHandShift, kCardMiddle - 8),
            "HandTap", index);
    };
    handler.TutoTurnHand = hand("TutoTurnHand", 1);
    handler.TutoShortJumpHand = hand("TutoShortJumpHand", 2);
    handler.TutoDoubleJumpHand = hand("TutoDoubleJumpHand", 3);
}

void AddPausePopup(Object& view, GameViewScript& gameView) {
    auto parts = Popup(view, "PausePopup", "PausePanel", "", {560, 0});
    // Has to sit on the root itself, because the view keeps only that object and
    // AllowPausePopupClose looks the component up on it.
    auto& popup = parts.root.Add<PausePopup>();
    popup.Tile = ui::Label(parts.dialog.body, "Title", kHeading.Sized(48), "pause_popup_title");
    popup.ResumeButton = ActionButton(parts.dialog.body, "Resume", "pause_resume", "play").Size(400, 110);
    popup.ResumeButton->clicked.Add(&popup, &PausePopup::ResumeGame);
    popup.StopButton = ActionButton(parts.dialog.body, "Stop", "pause_stop", "home", theme::Danger).Size(400, 96);
    popup.StopButton->clicked.Add(&popup, &PausePopup::StopGame);
    gameView.pausePopup = parts.root;
    // GameViewScript::Pause switches it on.
    parts.root.SetActive(false);
}

void AddContinuePopup(Object& view, GameViewScript& gameView) {
    auto parts = Popup(view, "ContinuePopup", "ContinuePanel", "continue_title", {600, 0});
    // Here the view keeps the component instead of the object, and shows or hides the popup
    // through the object that the component sits on. That too has to be the root, or the rest of
    // the popup would stay behind.
    auto& popup = parts.root.Add<ContinuePopup>();
    KeyLabel(parts.dialog.body, "Message", kBodyText, "continue_message");
    auto coins = ActionButton(parts.dialog.body, "ContinueWCoins", "continue_coins", {}).Size(420, 110);
    // The coin and the price are children of the button, and the price is a digit display that the
    // popup can set.
    ui::Icon(coins, "Coin", "coin", 48);
    popup.coinsCost = Digits(coins, "Cost", kButtonText);
    coins->clicked.Add(&popup, &ContinuePopup::ContinueWithCoins);
    popup.ContinueWCoins = coins;
    auto video = ActionButton(parts.dialog.body, "ContinueWAd", "continue_video", "ad", theme::Neutral).Size(420, 110);
    video->clicked.Add(&popup, &ContinuePopup::ContinueWithAd);
    popup.ContinueWAd = video;
    // Built from the plain button instead of ActionButton, so its label and its feel are attached
    // by hand.
    auto decline = ui::Button(parts.dialog.body, "Decline", {.look = theme::Bare}).Size(300, 64);
    decline->label = KeyLabel(decline, "Text", theme::Body.Sized(28).Colored(theme::FadedInk), "continue_nothanks");
    RunnerFeel(decline);
    decline->clicked.Add(&popup, &ContinuePopup::CancelContinue);
    gameView.Continuepopup = popup;
    parts.root.SetActive(false);
}

// The box itself stays on so that its animator can take the trigger; only the numbers in it start
// hidden.
void AddCountDown(Object& view, GameViewScript& gameView) {
    Object& countDown = ui::Box(view, "CountDown").Fill();
    auto& controller = countDown.Add<TransitionToResumeController>();
    auto& animator = countDown.Add<Animator>(kClips);
    animator.unscaledTime = true;
    AnimatorLayer& layer = animator.AddLayer();
    layer.States({"Counting", "CountDown"});
    // Starts from whatever state is current and without a blend. When the clip ends, the layer
    // falls back to Counting, ready for the next count down.
    layer.FromAny().To("CountDown").On("CountDown").Fade(0);
    layer.From("CountDown").To("Counting").AtEnd().Fade(0);
    controller.AnimController = animator;
    // Makes Count3, Count2 and Count1 on the same spot, so no two of them should be visible
    // together.
    for (const char* number : {"3", "2", "1"}) {
        // Above the hero, who stands in the middle of the screen.
        ui::Label(countDown, fmt::format("Count{}", number), theme::Huge.Sized(220), number)
            .Pin(ui::Center, 0, 330)
            .Size(400, 300)
            .Hidden();
    }
    gameView.transitionToResumeControl = controller;
}

}  // namespace

// GamePlay and ResumeSound are not filled in here. Without GamePlay, enabling the view starts no
// run, so the caller has to set it before then.
GameViewScript& AddGame(Object& canvas) {
    Object& page = Page(canvas, "GamePage");
    Object& view = ui::Box(page, "GameView").Fill();
    auto& gameView = view.Add<GameViewScript>();
    auto& animator = view.Add<Animator>(kClips);
    animator.unscaledTime = true;
    AnimatorLayer& layer = animator.AddLayer();
    layer.States({"Playing", "PausePopupIn", "ContinuePopupIn"});
    // Both popups can cut in from any state, with no blend from the one before.
    layer.FromAny().To("PausePopupIn").On("AnimPausePopup").Fade(0);
    layer.FromAny().To("ContinuePopupIn").On("AnimContinuePopup").Fade(0);
    // Three triggers share one way back to Playing; EndGame is the one that
    // GameViewScript::OnGameExit fires.
    for (const char* trigger : {"AnimToPlayMode", "PlayMode", "EndGame"}) {
        layer.FromAny().To("Playing").On(trigger).Fade(0);
    }
    gameView.AnimController = animator;

    Object& hud = ui::Box(view, "GameHud").Fill();
    gameView.ScoreDisplayer = Digits(hud, "Score", theme::Huge.Sized(112)).At(ui::Top, 0, 40).Size(400, 150);
    auto pause = RunnerFeel(ui::IconButton(hud, "PauseButton", {.icon = "pause", .look = theme::Plain}))
                     .At(ui::TopLeft, 24, 40)
                     .Size(96, 96);
    pause->clicked.Add(&gameView, &GameViewScript::Pause);
    gameView.pauseButton = pause;
    // Stays off until OnGameViewFinishedTransition shows it, which it does not do in the tutorial
    // or with DisableUI.
    pause.GetObject().SetActive(false);

    AddTutorial(view, gameView);
    AddCountDown(view, gameView);
    AddContinuePopup(view, gameView);
    AddPausePopup(view, gameView);
    return gameView;
}

}  // namespace runner
