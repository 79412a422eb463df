// Room for the top banner on screens where it would cover the top corners too.
#pragma once

#include "engine/ui/kit/built.h"

// How far down the box's balances reach, for dialogs to move off them as far as the screen has room: when the box
// begins under the banner, and when it has room beside it.
struct StripRoom {
    float underBanner = 0;
    float besideBanner = 0;
    // How small a dialog may become to keep off the balances, of its size without them.
    float leastFit = 1;
};

// A box over the whole parent. It begins under the banner when that leaves less than `sideRoom` units on each side.
ui::Built<ui::Element> ClearOfBanner(ui::Parent parent, float sideRoom, StripRoom strip = {});
