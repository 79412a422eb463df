#include "game/village/buildings/building_state_display.h"
#include "game/village/views/amount.h"

BuildingStateDisplay& BuildingStateDisplay::AddTo(Object& hud) {
    auto panel = ui::Panel(hud, "BuildingState", theme::Card).Hidden();
    auto row = ui::Row(ui::On(panel), {.gap = 8, .padding = 12}).At(ui::Top, 0, 8);
    auto& display = panel.GetObject().Add<BuildingStateDisplay>();

    display.progressBar = ui::Bar(row, "Progress", {.color = theme::Green}).Size(152, 36);
    auto finish = ui::Button(row, "Finish", {.icon = "bolt", .look = theme::Reward}).Size(176, 60);
    display.finishCost = Amount(finish.OnClick(&display, &BuildingStateDisplay::OnClickFastBuild), "Price", "coin");
    ui::IconButton(row, "Remove", {.icon = "delete", .look = theme::Danger})
        .Size(60)
        .OnClick(&display, &BuildingStateDisplay::OnClickRemove);
    return display;
}
