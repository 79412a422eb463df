/*
 * Builds the finish popup and registers its builder by name. The model and its camera stand on a
 * world stage, while title, gains and buttons belong to the showcase page; both buttons lead to
 * the popup's own payment methods.
 */
#include "engine/render/camera.h"
#include "game/startup/pages/page_template.h"
#include "game/village/building_screens/building_displayer.h"
#include "game/village/building_screens/ui_building_finish.h"
#include "game/village/views/amount.h"
#include "game/village/views/showcase.h"
#include "game/village/views/world_stage.h"

namespace {

void BuildFinishPopup(Object& root) {
    auto& popup = AddPopup<UIBuildingFinish>(root, {.backdrop = false, .springs = false});
    popup.height = -20;  // so that it stays low over any building on the plain
    // The orbit is five half widths away until the popup's cap of 45 takes over, at a half width
    // of 9.
    popup.dist = 5;
    // In radians per second, so a full circle takes about 18 seconds.
    popup.speed = 0.35f;

    Object& stage = WorldStage::AddTo(root);
    popup.finishCamera = WorldStage::AddCamera(stage, "FinishCamera");
    popup.displayer = stage.AddChild("Building").Add<BuildingDisplayer>();
    // Set here because SetBuilding reads it as soon as the popup receives its building.
    popup.displayer->useOutlineFx = true;

    const Showcase page = BuildShowcase(popup);
    popup.buildingName = page.title;
    ui::Label(page.footer, "Cheer", theme::Heading, "Finished!");
    const auto style = theme::Heading.Sized(28);
    popup.earnCoin = Amount(page.footer, "Coin", "coin", style);
    popup.earnGem = Amount(page.footer, "Gem", "gem", style);
    popup.earnXp = Amount(page.footer, "Exp", "star", style);
    popup.x2btn = ui::Button(page.footer, "Double", {.text = "Claim x2", .icon = "ad", .look = theme::Neutral})
                      .OnClick(&popup, &UIBuildingFinish::OnclickX2);
    ui::Button(page.footer, "Claim", {.text = "Claim"}).Width(168).OnClick(&popup, &UIBuildingFinish::OnCloseClick);
    AddConfetti(*popup.finishCamera);
}

// Constructed as a static object, so nothing has to call the builder by hand.
const PopupRegistration<UIBuildingFinish> kFinishPopup("Popup/UIBuildingFinish", BuildFinishPopup);

}  // namespace
