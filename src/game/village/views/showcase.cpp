/*
 * Builds the frame of a popup, with a tap shield, a close button and a caption, and separately a
 * confetti emitter on a camera. The caller fills the returned title and footer.
 */
#include "game/village/views/showcase.h"

#include "engine/render/camera.h"
#include "engine/render/particle_presets.h"
#include "game/startup/pages/base_popup.h"

Showcase BuildShowcase(BasePopup& popup) {
    ui::TouchArea(popup, "Shield");
    popup.backBtn = ui::IconButton(popup, "Close", {.icon = "close", .look = theme::Danger}).At(ui::TopRight, 24, 24);

    // The negative gap lets the ribbon overlap the card below it by 8.
    auto column = ui::Column(popup, {.gap = -8}).Named("Caption").At(ui::Bottom, 0, 16);
    auto ribbon = ui::Row(ui::On(ui::Panel(column, "Ribbon", theme::Ribbon)), {.padding = {40, 16, 40, 10}});
    return {.title = ui::Label(ribbon, "Title", theme::Title),
            .footer = ui::Row(ui::On(ui::Panel(column, "Footer", theme::Card)), {.gap = 24, .padding = {32, 16}})};
}

Object& AddConfetti(Camera& camera) {
    ParticleSettings settings = ParticlePresets::Confetti();
    settings.follows = true;
    settings.box = {8, 1, 2};
    // A child of the camera, so it moves along with the view.
    Object& confetti = camera.object.AddChild("Confetti", {0, -1, 9});
    confetti.Add<ParticleSystem>(settings);
    return confetti;
}
