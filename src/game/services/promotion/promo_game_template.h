// The two places on a screen that advertise the maker's other games. Each hides itself when it has nothing to show.
#pragma once

#include "engine/ui/ui.h"

// Three tiles side by side.
ui::Built<ui::LineLayout> OtherGamesRow(ui::Parent parent);
// One tile, which appears once its game's icon is in the download cache.
ui::Built<ui::Element> OtherGameButton(ui::Parent parent);
