/*
 * Builds the splash and registers it under the path by which it is instantiated. The loading
 * screen supplies the bar and caption, and a hidden regional notice is laid over it in two
 * layouts, from which the controller picks one. The controller receives references to these parts
 * and moves the caption and bar when the notice is up.
 */
#include "game/startup/session/scenery.h"
#include "game/startup/session/splash_loading_ctr.h"

namespace {

// Some regions ask for an age mark and a word of care before play begins.
void BuildNotice(ui::Built<ui::LineLayout> layout, float textWidth) {
    auto mark = ui::Icon(layout, "AgeMark", "sprites/scenery/age_mark", 168);
    ui::Label(mark, "Age", theme::Huge, "3+");
    ui::Label(layout, "Advice", theme::Heading, "Playing for more than 180 minutes a day can harm your health.")
        .Width(textWidth);
}

void BuildRegionalOverlay(SplashLoadingCtr& splash) {
    auto overlay = ui::Wash(splash, "RegionalNotice", theme::Cream, theme::Sand).Hidden();
    splash.vnSplash = overlay.GetObject().Add<ui::Group>();

    // Portrait must be added before Landscape, because the controller picks the layouts by child
    // index.
    auto portrait = ui::Column(overlay, {.gap = 24}).Named("Portrait").Pin(ui::Center, 0, 72);
    Logo(portrait, 400);
    BuildNotice(portrait, 560);

    auto landscape = ui::Column(overlay, {.gap = 32}).Named("Landscape").Pin(ui::Center, 0, 72);
    Logo(landscape, 520);
    // The row sets the mark beside the advice, where the portrait column stacks them.
    BuildNotice(ui::Row(landscape, {.gap = 32}), 560);

    // Empty boxes that lend their anchor and offset to the caption and the bar.
    splash.vnLoading = ui::Box(splash, "CaptionPlace").Pin(ui::Bottom, 0, 124);
    splash.vnProcess = ui::Box(splash, "BarPlace").Pin(ui::Bottom, 0, 56);
}

void BuildSplash(Object& root) {
    auto& splash = root.Add<SplashLoadingCtr>();
    const LoadingScreenParts screen = LoadingScreen(root);
    splash.imgFill = screen.bar;
    splash.txtFill = ui::Label(screen.bar, "Percent", theme::Outlined, "0%");
    splash.rectLoading = screen.caption;
    splash.rectProcess = screen.bar;
    splash.isVertical = false;

    BuildRegionalOverlay(splash);
    // The overlay was added after the loading screen and would cover these two, so they go to the
    // end of the drawing order.
    splash.rectLoading->MoveToLast();
    splash.rectProcess->MoveToLast();
}

const TemplateRegistration kSplash("Popup/PopupSplashLoading", BuildSplash);

}  // namespace
