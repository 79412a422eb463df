// A Session in a process of its own, so that it can be killed, and so that a crash is reported at the script's line.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "drive/session.h"

namespace drive {

class GameProcess {
public:
    // Forks, so the caller must have no threads and must not have touched the engine.
    GameProcess(const Options& options, const std::filesystem::path& failurePicture);
    GameProcess(const GameProcess&) = delete;
    // Sends SIGKILL to a process that still runs.
    ~GameProcess();

    // Both throw a Failure, whose text holds the whole report.
    void Run(std::string_view line);
    // Sends the line, and ends the process with SIGKILL after so many milliseconds unless it answered sooner, and at
    // once if it did. What the line did up to that moment is left as a crash would leave it. True when the line had
    // finished.
    bool KillDuring(std::string_view line, int milliseconds);
    // Quits the game properly, and waits for the process to end well.
    void Finish();

    bool IsRunning() const { return id_ != 0; }
    double SecondsPassed() const { return secondsPassed_; }

private:
    int WaitForEnd();

    pid_t id_ = 0;
    int socket_ = -1;
    double secondsPassed_ = 0;
};

}  // namespace drive
