// Room for the top banner on screens where it would cover the top corners too.
#pragma once

#include "engine/ui/kit/built.h"

// A box over the whole parent. It begins under the banner when that leaves less than `sideRoom` units on each side.
// While the box shows, dialogs keep clear of its first `stripHeight` units too, where the screen's balances sit.
ui::Built<ui::Element> ClearOfBanner(ui::Parent parent, float sideRoom, float stripHeight = 0);
