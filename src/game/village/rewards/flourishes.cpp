/*
 * Builds the shared decorations for rewards; the two moving ones work out their pose from
 * Time::Now each frame and keep no state, so copies of them move in step.
 */
#include "game/village/rewards/flourishes.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/ui.h"

namespace {

constexpr float kBounceRadiansPerSecond = 7;
constexpr float kBounceDepth = 0.06f;
constexpr double kRayDegreesPerSecond = 14;

class Rays : public Component {
    // One turn takes 360 / 14, about 26 seconds. The remainder keeps the angle under 360 however
    // long the clock has run.
    void EachFrame() override { object.SetLocalEuler({0, 0, -std::fmod(Time::Now() * kRayDegreesPerSecond, 360.0)}); }
};

}  // namespace

void Bounce::EachFrame() {
    // The scale swings between 0.94 and 1.06, about once in 0.9 seconds, and replaces any scale
    // the object was given.
    object.SetLocalScale(1 + kBounceDepth * static_cast<float>(std::sin(Time::Now() * kBounceRadiansPerSecond)));
}

// Without this the object would keep whatever size the throb had reached.
void Bounce::AtDisable() { object.SetLocalScale(1); }

ui::Built<ui::Element> Sunburst(ui::Parent parent, float size) {
    auto burst = ui::Box(parent, "Sunburst").Pin(ui::Center).Size(size);
    ui::Icon(burst, "Rays", "rays", size).Tint(Color::Hex(0xFFD24D, 0.75f))->object.Add<Rays>();
    ui::Icon(burst, "Glow", "glow", size * 0.8f).Tint(Color::Hex(0xFFE9A8, 0.8f));
    return burst;
}

ui::Built<ui::ButtonWidget> DoubleButton(ui::Parent parent) {
    return ui::Button(parent, "Double", {.text = "Claim x2", .icon = "ad", .look = theme::Neutral});
}

Ref<Object> ClaimedMark(ui::Parent parent) {
    auto veil = ui::Picture(parent, "Claimed", "rounded").Fill(2).Tint(Color::Hex(0xFFF6E0, 0.6f));
    ui::Icon(veil, "Tick", "check", 64).Tint(theme::Green);
    return veil.Hidden();
}
