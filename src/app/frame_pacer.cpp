#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

double FramePacer::AwaitFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps oversleeping from adding up. A late frame earns no credit.
        due_ = std::max(due_ + Ticks::duration(std::chrono::seconds(1)) / framesPerSecond, Ticks::now());
        std::this_thread::sleep_until(due_);
    }
    Ticks::time_point now = Ticks::now();
    return std::chrono::duration<double>(now - std::exchange(previous_, now)).count();
}
