// The artwork that the splash and the loading screens share.
#pragma once

#include "engine/ui/ui.h"

// The logo, so many units wide.
ui::Built<ui::Image> Logo(ui::Parent parent, float width);

// Sky, drifting clouds and hills over the whole parent. It stops the pointer.
ui::Built<ui::Image> Landscape(ui::Parent parent);

struct LoadingScreenParts {
    ui::Built<ui::BarWidget> bar;
    ui::Built<ui::Text> caption;  // over the bar; there is room for a tip of two lines
};

// The landscape with the village on its left, where a rectangle banner may cover it, and logo and bar on its right.
LoadingScreenParts LoadingScreen(ui::Parent parent);
