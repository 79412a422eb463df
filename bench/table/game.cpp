/*
 * Plays the game inside this process through the driver, and times its frames and memory. Script
 * lines go to the session, while RunFrames takes the engine out of scripted mode for the frames it
 * times and then leaves it scripted and undrawn, whatever it was before. SecondsUntil is RunFrames
 * with a driver's condition as its stop. Each RunFrames starts the stored costs anew, so they have
 * to be read before the next one.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

#include "base/clock.h"
#include "base/fault.h"
#include "base/files.h"
#include "base/text.h"
#include "bench/table/measure.h"
#include "drive/failure.h"
#include "drive/script.h"
#include "drive/targets.h"
#include "engine/render/drawing.h"
#include "engine/scene/frame.h"
#include "engine/scene/scripted_run.h"

namespace bench {
namespace {

using Ticks = std::chrono::steady_clock;

double MillisecondsSince(Ticks::time_point start) {
    return std::chrono::duration<double, std::milli>(Ticks::now() - start).count();
}

drive::Options OptionsOfThisRun() {
    // Kept until the process exits, so the folder outlasts a Game that lives in a function.
    static const TemporaryFolder data;
    return {.dataFolder = data.Path(), .windowSize = {1280, 720}};
}

void FailOnFaults() {
    if (std::vector<std::string> faults = TakeFaults(); !faults.empty()) {
        drive::Fail("the engine caught an exception: {}", Join(faults, "\n  and: "));
    }
}

double CpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double StatusMebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A line like "VmRSS:  204800 kB" gives 200: stod skips the blanks and stops at the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

double Laps::Percentile(double percent) const {
    if (times_.empty()) return 0;
    // Sorts a copy, as WorstIndex() and At() rely on the order of the frames. The rank is rounded
    // up: of 10 times the 99th percentile is ceil(9.9) = 10, so index 9, and the 50th is index 4.
    std::vector<double> sorted = times_;
    std::ranges::sort(sorted);
    const auto index = static_cast<size_t>(std::ceil(percent / 100 * double(sorted.size()))) - 1;
    return sorted[std::clamp<size_t>(index, 0, sorted.size() - 1)];
}

double Laps::Worst() const { return times_.empty() ? 0 : std::ranges::max(times_); }

// The first of equal ones. Without times it gives 0, for which At() throws, so ask Count() first.
size_t Laps::WorstIndex() const { return size_t(std::ranges::max_element(times_) - times_.begin()); }

size_t Laps::CountOver(double milliseconds) const {
    return size_t(std::ranges::count_if(times_, [&](double time) { return time > milliseconds; }));
}

void Report(std::string_view key, double value) {
    fmt::print("{} {}\n", key, value);
    std::fflush(stdout);
}

Game::Game() : session_(OptionsOfThisRun()) {}

void Game::Run(std::string_view lines) {
    drive::Script script = drive::Script::FromText(std::string(lines), PLAY_SCRIPTS);
    while (std::optional<std::string> line = script.NextLine()) {
        try {
            session_.Run(*line);
        } catch (const drive::Failure& failure) {
            drive::Fail("{}\nfailed: {}{}", script.Whereabouts(), failure.what(),
                        session_.DescribeFailure(drive::FailurePicture("bench")));
        }
    }
}

Vec2 Game::Locate(std::string_view target) {
    drive::Words words(target);
    return drive::AwaitTarget(session_, words);
}

drive::Check Game::Condition(std::string_view condition) {
    drive::Words words(condition);
    const bool wanted = !words.Accept("no");
    drive::Check check = drive::Vocabulary<drive::Condition>::Take(words, "a condition").read(session_, words);
    return [wanted, check = std::move(check)] {
        drive::Finding finding = check();
        // After `no`, a finding that does not hold counts as holding, since false == false.
        finding.holds = finding.holds == wanted;
        return finding;
    };
}

Laps Game::RunFrames(int frames, bool drawn, const std::function<bool(int frame)>& before) {
    // A scripted run waits for every worker after each frame, and limits work by counts instead of the clock. A
    // player's frames do neither.
    Frame::SetScripted(false);
    Drawing::SetEnabled(drawn);
    constexpr double kFrameSeconds = 1.0 / ScriptedRun::kFramesPerSecond;
    Laps laps;
    costs_ = {};
    for (int frame = 0; frame < frames && !Frame::IsQuitRequested(); ++frame) {
        // Runs before the clocks are read, so its cost is in no lap, and a frame it refuses is not
        // counted.
        if (before && !before(frame)) break;
        const Ticks::time_point start = Ticks::now();
        const double mainThread = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double process = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        // Game time moves by the same step however long the frame really took.
        Clock::Advance(TimeSpan::FromSeconds(kFrameSeconds));
        Frame::Step(kFrameSeconds);
        laps.Add(MillisecondsSince(start));
        costs_.mainThread.Add(CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainThread);
        costs_.process.Add(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - process);
        costs_.drawCalls += Drawing::LastStatistics().drawCalls;
        costs_.triangles += Drawing::LastStatistics().triangles;
        costs_.shaderChanges += Drawing::LastStatistics().shaderChanges;
    }
    if (laps.Count() > 0) {
        costs_.drawCalls /= double(laps.Count());
        costs_.triangles /= double(laps.Count());
        costs_.shaderChanges /= double(laps.Count());
    }
    Drawing::SetEnabled(false);
    Frame::Settle();
    Frame::SetScripted(true);
    FailOnFaults();
    return laps;
}

double Game::SecondsUntil(std::string_view condition, double patience) {
    const drive::Check check = Condition(condition);
    const Ticks::time_point start = Ticks::now();
    bool holds = check().holds;
    const int frames = ScriptedRun::FramesIn(patience);
    // Once the condition holds it is not asked again, and the run ends before its next frame.
    // `patience` counts game time in frames, while the result is real time.
    RunFrames(frames, true, [&](int) { return !(holds = holds || check().holds); });
    // `before` does not follow the last frame, so the condition is asked once more here.
    if (!holds && !(holds = check().holds)) drive::Fail("`{}` did not come within {} s", condition, patience);
    return MillisecondsSince(start) / 1000;
}

double ResidentMemory() { return StatusMebibytes("VmRSS:"); }

double HeldMemory(Game& game, bool drawn) {
    Frame::GiveBackFreedMemory();
    game.RunFrames(2, drawn);
    return ResidentMemory();
}
// The kernel's high-water mark of resident pages, so it covers the process since its start and
// does not fall.
double PeakMemory() { return StatusMebibytes("VmHWM:"); }

}  // namespace bench
