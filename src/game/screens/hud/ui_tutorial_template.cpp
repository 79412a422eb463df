/*
 * Builds the tutorial popup under a given root: a hidden dark shade, an advice card, and a hand
 * with an animation player. The builder stores these parts in the popup's members, and
 * AddHandClips gives the player one clip for tapping and one for dragging. The registration at the
 * end ties the builder to the popup's path.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "game/screens/hud/ui_tutorial.h"
#include "game/startup/pages/page_template.h"

namespace {

void AddHandClips(AnimationPlayer& player) {
    ClipData tap(UITutorial::kTapClip, 0.9f);
    tap.wrap = WrapMode::Loop;
    tap.Track("Glide", "slide", {{0, 0.0f}}, ui::Horizontal);
    // The finger shrinks from 1.1 to 0.88 at 0.4 s and is back at 1.1 when the clip ends, so the
    // loop closes without a jump.
    tap.Track("Glide/Finger", "scale", {{0, 1.1f}, {0.4f, 0.88f}, {0.9f, 1.1f}});
    player.AddClip(MakeAsset<AnimationClip>(std::move(tap)));

    ClipData drag(UITutorial::kDragClip, 2.0f);
    drag.wrap = WrapMode::Loop;
    drag.Track("Glide", "slide", {{0, -120.0f}, {1.0f, 120.0f}, {2.0f, -120.0f}}, ui::Horizontal);
    drag.Track("Glide/Finger", "scale", {{0, 0.95f}});
    player.AddClip(MakeAsset<AnimationClip>(std::move(drag)));
}

void BuildTutorial(Object& root) {
    auto& popup = AddPopup<UITutorial>(root, {.cache = Cache::UntilRelease, .backdrop = false, .springs = false});
    popup.darkBg = ui::Shade(root, "Dark").Hidden();
    popup.darkBg->blocksPointer = false;

    auto advice = ui::Panel(root, "Advice", theme::Card).Pin(ui::Center).Size(480, 92);
    advice->blocksPointer = false;
    popup.advice = advice;
    ui::Icon(advice, "Bulb", "bulb", 52).At(ui::Left, 20);
    popup.descText = ui::Label(advice, "Text", theme::Body.Sized(26)).Fill({84, 10, 24, 10});

    popup.hand = ui::Box(root, "Hand").Pin(ui::Center).Size(0);
    // The clips reach these boxes by the paths "Glide" and "Glide/Finger", so names and nesting
    // must match the tracks.
    auto glide = ui::Box(popup.hand, "Glide").Pin(ui::Center).Size(0);
    auto finger = ui::Box(glide, "Finger").Pin(ui::Center).Size(0);
    ui::Icon(finger, "Ring", "ring", 56).Tint(kWhite.WithAlpha(0.8f));
    ui::Icon(finger, "Picture", "hand", 104).Pin(ui::Center, 30, -38).Turned(25);

    popup.ani = popup.hand->object.Add<AnimationPlayer>();
    popup.ani->unscaledTime = true;
    AddHandClips(*popup.ani);
}

const PopupRegistration<UITutorial> kTutorial("Popup/UITutorial", BuildTutorial);

}  // namespace
