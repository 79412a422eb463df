/*
 * Puts the process-wide folders, clock, random source and frame mode under a script's control for
 * as long as the object lives. Step moves the clock by one sixtieth of a second and plays a frame
 * once enough steps have gathered.
 */
#include "engine/scene/scripted_run.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "base/clock.h"
#include "base/math.h"
#include "base/random.h"
#include "engine/scene/frame.h"
#include "engine/storage/paths.h"

namespace {

// A frame is no whole number of ticks, yet sixty of them must make exactly a second.
TimeSpan LengthOf(int64_t frames) { return {frames * TimeSpan::kTicksPerSecond / ScriptedRun::kFramesPerSecond}; }

}  // namespace

int ScriptedRun::FramesIn(double seconds) { return RoundToInt(seconds * kFramesPerSecond); }

ScriptedRun::ScriptedRun(const std::filesystem::path& dataFolder, uint64_t seed) {
    Paths::SetData(dataFolder);
    Paths::SetConfig(dataFolder / "config");
    Clock::SetUtcOffset(TimeSpan{});
    Clock::Freeze(StartOfClock());
    Random::Seed(seed);
    Frame::SetScripted(true);
}

void ScriptedRun::SetFrameRate(int framesPerSecond) {
    // The sign is tested first, so the remainder is never taken by zero.
    if (framesPerSecond <= 0 || framesPerSecond > kFramesPerSecond || kFramesPerSecond % framesPerSecond != 0) {
        throw std::invalid_argument(
            fmt::format("{} frames a second do not divide {}", framesPerSecond, kFramesPerSecond));
    }
    // At 20 frames a second this is 3, so every third Step plays a frame of 3/60 of a second.
    stepsPerFrame_ = kFramesPerSecond / framesPerSecond;
}

ScriptedRun::~ScriptedRun() {
    Frame::SetScripted(false);
    Random::Replace(nullptr);
    Clock::Reset();
}

void ScriptedRun::Step() {
    // Subtracting running totals keeps truncation from adding up: if a second had 100 ticks, the
    // first steps would last 1, 2 and 2.
    Clock::Advance(LengthOf(steps_ + 1) - LengthOf(steps_));
    ++steps_;
    ++stepsSinceFrame_;
    // Steps taken while paused still count, so the first frame after a pause is handed all of
    // them.
    if (Frame::IsPaused() || stepsSinceFrame_ < stepsPerFrame_) return;
    Frame::Step(double(std::exchange(stepsSinceFrame_, 0)) / kFramesPerSecond);
    Frame::Settle();
}
