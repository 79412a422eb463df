// How long a frame may still spend on work that can wait. In a scripted run it never runs out, so that only the limits
// by count apply and the run repeats exactly.
#pragma once

#include <chrono>

#include "engine/scene/frame.h"

class WorkBudget {
public:
    explicit WorkBudget(float milliseconds) {
        if (!Frame::IsScripted()) end_ = Stopwatch::now() + std::chrono::microseconds(int(milliseconds * 1000));
    }
    static WorkBudget Endless() { return {}; }

    bool IsSpent() const { return Stopwatch::now() > end_; }

private:
    using Stopwatch = std::chrono::steady_clock;

    WorkBudget() = default;

    Stopwatch::time_point end_ = Stopwatch::time_point::max();
};
