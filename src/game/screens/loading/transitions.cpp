#include "game/screens/loading/transitions.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace {

// How far the panels' outer and inner edges travel, in units of the canvas.
constexpr float kTrailingReach = 2400;
constexpr float kLeadingReach = 4320;
constexpr float kSweepSeconds = 1.5f;
constexpr float kOpeningSeconds = 1.25f;
constexpr float kFadeSeconds = 0.35f;

}  // namespace

Routine FireTransition::Play() {
    for (size_t frame = 0; frame < allTexture.size(); ++frame) {
        texture->SetSprite(allTexture[frame]);
        co_await NextPhysicsStep();
    }
    object.SetActive(false);
}

Routine TeleportTransition::Play() {
    // Those of the last time outlive it.
    Tweens::Kill(this);
    texture->SetAlpha(0);
    PlacePanels(-kTrailingReach, 0);
    TweenValue(this, 0.0f, kLeadingReach, kSweepSeconds, [this](float x) { PlacePanels(trailing_, x); });
    BrightenPanels(kOpeningSeconds);
    co_await Seconds(kOpeningSeconds);

    TweenValue(this, 0.0f, 1, kFadeSeconds, [this](float alpha) { texture->SetAlpha(alpha); });
    TweenValue(this, 0.0f, kTrailingReach, kSweepSeconds, [this](float x) { PlacePanels(x, leading_); });
    co_await Seconds(0.5f);

    BrightenPanels(kSweepSeconds);
    co_await Seconds(0.15f);
    object.SetActive(false);
}

// The edges of the left panel, counted from the screen's left; the right panel mirrors it.
void TeleportTransition::PlacePanels(float trailing, float leading) {
    trailing_ = trailing;
    leading_ = leading;
    allTexture[0]->element.SetOffsets({trailing, 0}, {leading, 0});
    allTexture[1]->element.SetOffsets({-leading, 0}, {-trailing, 0});
}

void TeleportTransition::BrightenPanels(float seconds) {
    TweenValue(this, 0.1f, 0.85f, seconds, [this](float alpha) {
        for (const Ref<ui::Image>& panel : allTexture) panel->SetAlpha(alpha);
    });
}
