// What brickmoor-bench needs to play the real game and time it: scripts run through the driver, frames that run as
// they do for a player, and the process's memory.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/session.h"
#include "drive/vocabulary.h"

namespace bench {

// The times of a run of frames, in milliseconds.
class Laps {
public:
    void Add(double milliseconds) { times_.push_back(milliseconds); }
    size_t Count() const { return times_.size(); }
    double Median() const { return Percentile(50); }
    double Percentile(double percent) const;
    double Worst() const;
    // Where the worst one lies among them.
    size_t WorstIndex() const;
    double At(size_t index) const { return times_.at(index); }
    size_t CountOver(double milliseconds) const;

private:
    std::vector<double> times_;
};

// What a run of drawn frames cost besides the time a player waits: the CPU time of the game's own thread and of the
// whole process, which the machine's other load hardly changes, and what was handed to the renderer.
struct FrameCosts {
    Laps mainThread;
    Laps process;
    double drawCalls = 0;
    double triangles = 0;
    double shaderChanges = 0;
};

// A line of the result, as the child process hands it to the table: "village.median 12.3".
void Report(std::string_view key, double value);

// A game of its own in this process, with a data folder of its own and the driver's words.
class Game {
public:
    Game();

    // Lines of a script; includes are named from the folder of the play scripts.
    void Run(std::string_view lines);
    // Where a target of the driver's is, once it has come to rest as a player waits for it to.
    Vec2 Locate(std::string_view target);
    // The driver's condition, to be asked after each frame.
    drive::Check Condition(std::string_view condition);

    // Frames as a player gets them: one after the other, as fast as they come, with the workers running alongside
    // and nothing waiting for them. `before` runs before each frame, and may end the run by returning false.
    Laps RunFrames(int frames, bool drawn, const std::function<bool(int frame)>& before = {});
    // Of the latest RunFrames, per frame; draw calls, triangles and shader changes are means.
    const FrameCosts& LastCosts() const { return costs_; }
    // Frames like those until the condition holds; the seconds that took, or a failure after `patience` seconds.
    double SecondsUntil(std::string_view condition, double patience);

private:
    drive::Session session_;
    FrameCosts costs_;
};

// Of this process, in MiB.
double ResidentMemory();
double PeakMemory();
// Resident once the process has given back to the system what it freed, a few frames on: what a sample of resident
// pages alone would count varies by several MiB between runs.
double HeldMemory(Game& game, bool drawn);

// The measures, each run in a process of its own. `frames` is how long a frame measure plays.
using Measure = void (*)(int frames);
void MeasureVillage(int frames);
void MeasureCity(int frames);
void MeasureBrawler(int frames);
void MeasureRunner(int frames);
void MeasureFlying(int frames);
void MeasureEntry(int frames);
void MeasureBack(int frames);
void MeasureSplash(int frames);
void MeasurePlacing(int frames);
void MeasureEntries(int frames);
void MeasureWays(int frames);

// The ways between the modes that MeasureWays times, in the order in which it takes them: the key of its lines, and
// how the table names it.
struct Way {
    std::string_view key, name;
};
inline constexpr Way kWays[] = {
    {"run_start", "a run's start: tap on Play to the run taking taps"},
    {"run_end", "a run's end: the fall to the score card"},
    {"runner_menu", "runner to the main menu"},
    {"menu_world", "main menu to a new world"},
    {"world_menu", "world to the main menu"},
    {"menu_brawler", "main menu to the brawler"},
    {"match_start", "a match's start: tap on Play to the fight"},
    {"match_end", "a match's end: the last knock-out to its popup"},
    {"brawler_menu", "brawler to the main menu"},
    {"menu_runner", "main menu to the runner"},
    {"runner_menu_again", "runner to the main menu, again"},
    {"menu_visit", "main menu to a visited village"},
    {"visit_menu", "visited village to the main menu"},
    {"menu_saved_world", "main menu to a saved world"},
};

}  // namespace bench
