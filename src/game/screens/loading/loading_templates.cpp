/*
 * Builds the loading screen and the two transition overlays, and registers each builder under its
 * component's kTemplate. A builder adds the component to the root and then fills in the references
 * that it works with once it runs. Both transitions start hidden, since activating them is what
 * plays them.
 */
#include "base/text.h"
#include "game/screens/loading/fake_loading.h"
#include "game/screens/loading/transitions.h"
#include "game/startup/pages/canvas_order.h"
#include "game/startup/session/scenery.h"

namespace {

void BuildFakeLoading(Object& root) {
    auto& loading = root.Add<FakeLoading>();
    ui::MakeCanvas(root, {.order = canvas_order::kLoading});
    const LoadingScreenParts screen = LoadingScreen(root);
    loading.Bar = screen.bar;
    loading.lbTip = screen.caption;
}

void BuildFireTransition(Object& root) {
    // The flames rise, roar and sink again, each picture lasting two steps.
    constexpr int kHeights[] = {0, 1, 2, 3, 4, 5, 6, 7, 6, 7, 6, 5, 4, 3, 2, 1, 0};
    auto& fire = root.Add<FireTransition>();
    ui::Root(root).Fill().Hidden();
    fire.texture = ui::Picture(root, "Flames", "sprites/transitions/fire_0").Fill();
    for (const int height : kHeights) {
        // Play shows one entry per physics step, so the 17 heights, entered twice each, make 34
        // steps.
        fire.allTexture.insert(fire.allTexture.end(), 2, theme::GetSprite(Concat("sprites/transitions/fire_", height)));
    }
}

void BuildTeleportTransition(Object& root) {
    auto& teleport = root.Add<TeleportTransition>();
    ui::Root(root).Fill().Hidden();
    // The order matters: PlacePanels moves entry 0 as the left panel and mirrors entry 1.
    teleport.allTexture = {ui::Picture(root, "Left", "sprites/transitions/beams_left").Along(ui::Left, 0),
                           ui::Picture(root, "Right", "sprites/transitions/beams_right").Along(ui::Right, 0)};
    teleport.texture = ui::Picture(root, "Cover", "white").Fill().Tint(kBlack.WithAlpha(0));
}

const TemplateRegistration kFakeLoading(FakeLoading::kTemplate, BuildFakeLoading);
const TemplateRegistration kFire(FireTransition::kTemplate, BuildFireTransition);
const TemplateRegistration kTeleport(TeleportTransition::kTemplate, BuildTeleportTransition);

}  // namespace
