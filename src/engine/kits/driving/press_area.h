// A place on the screen that pushes the driving axes for as long as a finger holds it. Add it to an object that the
// pointer can hit, such as a button.
#pragma once

#include <set>

#include "engine/ui/pointer.h"

class PressArea : public Component, public ui::PressHandler {
public:
    Vec2 push;  // {0, 1} is the accelerator, and {-1, 0} steers left

    explicit PressArea(Vec2 push = {}) : push(push) {}

    bool IsPressed() const { return !fingers_.empty(); }

private:
    void OnPointerDown(ui::PointerEvent& pointer) override { fingers_.insert(pointer.id); }
    void OnPointerUp(ui::PointerEvent& pointer) override { fingers_.erase(pointer.id); }
    // A hidden area never hears its finger lift.
    void AtDisable() override { fingers_.clear(); }

    std::set<int> fingers_;
};
