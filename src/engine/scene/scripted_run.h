// While one exists, the engine repeats itself exactly: it has folders, a clock and a seed of its own, and time passes
// only in Step. Tests and brickmoor-drive stand on it.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/date_time.h"

class ScriptedRun {
public:
    static constexpr int kFramesPerSecond = 60;

    // Noon of a Monday, in a zone that is UTC.
    static DateTime StartOfClock() { return DateTime(2026, 3, 2, 12, 0, 0, DateKind::Utc); }
    static int FramesIn(double seconds);

    // The player's configuration is looked for in `config` within the data folder.
    ScriptedRun(const std::filesystem::path& dataFolder, uint64_t seed);
    ScriptedRun(const ScriptedRun&) = delete;
    ~ScriptedRun();

    // Plays one frame, and waits for the work that it left to other threads. While the app is paused, only time passes.
    // On a slow device, time passes in every step, and a frame is played only every so many steps, for all of them.
    void Step();
    // Frames a second, up to kFramesPerSecond, which it divides.
    void SetFrameRate(int framesPerSecond);

private:
    int64_t steps_ = 0;
    int stepsSinceFrame_ = 0;
    int stepsPerFrame_ = 1;
};
