/*
 * Builds the panel as a hidden card that holds a column, with the progress bar above a row of two
 * buttons. The component sits on the panel's own object, and both buttons call back into it.
 */
#include "game/village/buildings/building_state_display.h"
#include "game/village/views/amount.h"

// As wide as the banner at the top, and placed by the caller below it.
BuildingStateDisplay& BuildingStateDisplay::AddTo(Object& hud) {
    auto panel = ui::Panel(hud, "BuildingState", theme::Card).Hidden();
    auto column = ui::Column(ui::On(panel), {.gap = 8, .padding = 12}).At(ui::Top, 0, kFromTop);
    // Added before the widgets, because the bar and the price are stored in its fields and the
    // click handlers need its address.
    auto& display = panel.GetObject().Add<BuildingStateDisplay>();
    display.progressBar = ui::Bar(column, "Progress", {.color = theme::Green}).Size(304, 28);

    auto buttons = ui::Row(column, {.gap = 8});
    auto finish = ui::Button(buttons, "Finish", {.text = "Finish", .look = theme::Special}).Size(240, 56);
    display.finishCost = Amount(finish.OnClick(&display, &BuildingStateDisplay::OnClickFastBuild), "Price", "coin");
    ui::IconButton(buttons, "Remove", {.icon = "delete", .look = theme::Danger})
        .Size(56)
        .OnClick(&display, &BuildingStateDisplay::OnClickRemove);
    return display;
}
