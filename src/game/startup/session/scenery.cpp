/*
 * Builds the start-up artwork from UI elements and keeps parts of it in motion. LoadingScreen lays
 * the logo and a village over the landscape, then returns the caption and the bar so that its
 * caller can update them. Clouds and village move through a small component that derives its
 * offset from the clock in each frame, so no position accumulates.
 */
#include "game/startup/session/scenery.h"

#include <cmath>

#include "engine/scene/time.h"

namespace {

// Swings its element about the place that the template gave it.
class Sway : public ui::ElementComponent {
public:
    Sway(Vec2 reach, float seconds) : reach_(reach), seconds_(seconds) {}

private:
    void EachFrame() override {
        // One full swing takes seconds_. With 5 seconds, the sine reaches 1 after 1.25 seconds,
        // which shifts the village by its whole reach of 8 units. Unscaled time keeps the motion
        // going while the game's time is stopped.
        const auto swing = static_cast<float>(std::sin(Time::UnscaledNow() / seconds_ * glm::two_pi<double>()));
        element.SetEffect({.shift = reach_ * swing});
    }

    Vec2 reach_;
    float seconds_;
};

struct Cloud {
    Vec2 place;
    float width;
    float seconds;
};

// A negative duration mirrors the swing: -23 has a period of 23 seconds but sets off the other
// way.
constexpr Cloud kClouds[] = {
    {{0.07f, 0.84f}, 260, 19}, {{0.5f, 0.91f}, 190, -23},  {{0.95f, 0.9f}, 240, 27},
    {{0.56f, 0.45f}, 150, 17}, {{0.02f, 0.45f}, 170, -21}, {{0.97f, 0.46f}, 180, -29},
};

}  // namespace

ui::Built<ui::Image> Logo(ui::Parent parent, float width) {
    constexpr float kAspect = 2.125f;
    // The height follows from the width: 540 units wide gives about 254 high.
    return ui::Icon(parent, "Logo", "sprites/logo/logo").Size(width, width / kAspect);
}

ui::Built<ui::Image> Landscape(ui::Parent parent) {
    auto sky = ui::Wash(parent, "Landscape", Color::Hex(0x3F9DEC), Color::Hex(0xE4F6FF));
    for (const Cloud& cloud : kClouds) {
        auto picture = ui::Icon(sky, "Cloud", "sprites/scenery/cloud").Pin(cloud.place).Size(cloud.width);
        picture.GetObject().Add<Sway>(Vec2(36, 0), cloud.seconds);
    }
    ui::Picture(sky, "Hills", "sprites/scenery/hills").Along(ui::Bottom, 300);
    return sky;
}

LoadingScreenParts LoadingScreen(ui::Parent parent) {
    constexpr float kColumn = 0.77f;
    constexpr float kColumnWidth = 500;

    auto landscape = Landscape(parent);
    ui::Icon(landscape, "Glow", "glow").Pin({0.29f, 0.54f}).Size(900).Tint(theme::Cream.WithAlpha(0.7f));
    auto village = ui::Icon(landscape, "Village", "sprites/scenery/village").Pin({0.28f, 0.52f}).Size(640);
    village.GetObject().Add<Sway>(Vec2(0, 8), 5.0f);
    Logo(landscape, 540).Pin({kColumn, 0.64f});

    LoadingScreenParts parts;
    parts.caption = ui::Label(parent, "Caption", theme::Outlined.Aligned(ui::Bottom), "Loading...");
    parts.caption.Pin({kColumn, 0}, 0, 164).Size(kColumnWidth, 72);
    parts.bar = ui::Bar(parent, "Bar", {.overWorld = true}).Pin({kColumn, 0}, 0, 92).Size(kColumnWidth, 44);
    return parts;
}
