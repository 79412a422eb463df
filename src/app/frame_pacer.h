// Keeps frames from coming faster than a given rate.
#pragma once

#include <chrono>

class FramePacer {
public:
    // Sleeps until the next frame is due, and returns the seconds since the previous call. A rate below 1 sets no
    // limit.
    double AwaitFrame(int framesPerSecond);

private:
    using Ticks = std::chrono::steady_clock;

    Ticks::time_point previous_ = Ticks::now();
    Ticks::time_point due_ = previous_;
};
