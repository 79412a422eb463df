/*
 * Lays out the row of gestures above the bottom edge, hidden at first, and returns the component
 * that holds its buttons.
 */
#include "engine/ui/ui.h"
#include "game/screens/hud/interact_input.h"

InteractInput& InteractInput::AddTo(Object& hud) {
    auto row = ui::Row(hud).Named("Interact").At(ui::Bottom, 0, 136).Hidden();
    auto& panel = row.GetObject().Add<InteractInput>();
    // The name is also the caption, so the button kept as claspBtn reads "Shake".
    const auto gesture = [&](const char* name, const char* icon) {
        return ui::IconButton(row, name, {.icon = icon, .text = name}).Size(100);
    };
    panel.claspBtn = gesture("Shake", "sprites/screens/handshake");
    panel.hugBtn = gesture("Hug", "sprites/screens/hug");
    panel.kissBtn = gesture("Kiss", "sprites/screens/kiss");
    panel.closeBtn = ui::IconButton(row, "Bye", {.icon = "close", .text = "Bye", .look = theme::Danger}).Size(100);
    return panel;
}
