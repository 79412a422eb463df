// The round buttons under the player's thumbs.
#pragma once

#include "engine/ui/ui.h"

// `place` is its middle, counted inwards from the parent's bottom right corner. `face` is one of the kit's round_*.
inline ui::Built<ui::ButtonWidget> RoundButton(ui::Parent parent, std::string name, std::string_view icon, Vec2 place,
                                               float size = 84, std::string_view face = "round_slate") {
    auto button = ui::IconButton(parent, std::move(name), {.icon = icon, .look = {face, theme::Outlined, 6}});
    return button.Pin(ui::BottomRight, -place.x, place.y).Size(size);
}
