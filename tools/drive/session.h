// One life of the game in this process, played by the lines of a script. It has a data folder, a clock and a seed of
// its own, and time passes only when a line asks for it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "drive/vocabulary.h"
#include "drive/words.h"

namespace drive {

struct Options {
    std::filesystem::path dataFolder;
    Int2 windowSize{1280, 720};
    unsigned seed = 1;
    bool realTime = false;
    bool printLog = false;
    double secondsPassed = 0;  // on the wall clock, in the earlier processes of this run
};

class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Session(Options options);
    ~Session();

    // Throws a Failure when the line fails, or when the engine caught an exception meanwhile.
    void Run(std::string_view line);

    // Starts the game, or a scene registered under this name in its place, and plays the first frame.
    void Launch(std::string_view scene = "");
    bool IsLaunched() const;
    // Ends the game as closing its window does.
    void Quit();

    // One frame, after the work that earlier frames left to other threads is done.
    void Step();
    void Play(double seconds);
    void MoveClock(double seconds);
    double SecondsPassed() const;

    // A condition with its optional `no`, and a target of any form.
    Check ReadCondition(Words& words);
    Vec2 ReadTarget(Words& words);

    // What was logged since the process began or the script said `forget`.
    std::vector<std::string> LogLines() const;
    void Forget();
    // For other records that conditions search.
    static inline Event<> forgetting;

    // What is on screen and the end of the log, for the report of a failure. Saves a picture too.
    std::string DescribeFailure(const std::filesystem::path& picture);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace drive
