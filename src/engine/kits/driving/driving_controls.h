// The player's pedals and steering: areas on the screen that are held down, and the movement axes.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

class PressArea;

class DrivingControls : public Component {
public:
    std::vector<Ref<PressArea>> moveBtn;

    // x steers to the right and y drives forwards, each in -1..1. Without controls on the screen, the axes alone count.
    static Vec2 Axes();

protected:
    void AtEnable() override;
    // Controls that something covers, such as a popup, hold the keys back as they do fingers.
    virtual bool HoldsKeysBack() const { return false; }
};
