// Plays turns of the wheel as two fingers that spread or close.
#pragma once

#include "base/math.h"

class Touchscreen;

class WheelPinch {
public:
    void Add(Vec2 place, float notches);
    // Queues the fingers' next step.
    void BeginFrame(Touchscreen& screen);

private:
    Vec2 nextPlace_;
    float nextNotches_ = 0;

    int frame_ = 0;  // of the running pinch; 0 when there is none
    Vec2 place_;
    float notches_ = 0;
};
