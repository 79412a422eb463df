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
    explicit Session(const Options& options);
    ~Session();

    // These throw a Failure when they fail, or when the engine caught an exception meanwhile.
    void Run(std::string_view line);
    // Starts the game, or a scene registered under this name in its place, and plays the first frame.
    void Launch(std::string_view scene = "");
    // Ends the game as closing its window does.
    void Quit();
    // One frame, and the work that it leaves to other threads. Nothing once the game has quit.
    void Step();
    void Play(double seconds);
    // As on a slow device: steps stay a sixtieth of a second, and a frame takes several of them.
    void SetFrameRate(int framesPerSecond);

    // Launched, and not quit since.
    bool IsRunning() const;
    double SecondsPassed() const;

    // What was logged since the process began or the script said `forget`.
    std::vector<std::string> LogLines(size_t first = 0) const;
    void Forget();
    // For other records that conditions search. Raised by `forget` and as a session begins.
    static inline Event<> forgetting;

    // What is on screen and the end of the log, for the report of a failure. Saves a picture too.
    std::string DescribeFailure(const std::filesystem::path& picture);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Where the picture of a failed script or test goes: into `failures` beside the program's folder.
std::filesystem::path FailurePicture(const std::string& name);

}  // namespace drive
