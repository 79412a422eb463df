// Takes a script through the lives of the game: hands its lines to the game's process, and starts the next process when
// the script says `restart`, `kill` or `quit`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "drive/game_process.h"

namespace drive {

class Director {
public:
    Director(Options options, std::filesystem::path failurePicture);

    // Both throw a Failure.
    void Run(const std::string& line);
    void Finish();

private:
    void Forward(const std::string& line);
    void StartNextProcess();

    Options options_;
    std::filesystem::path failurePicture_;
    std::optional<GameProcess> process_;
    std::vector<std::string> lastingLines_;
    std::string launchLine_ = "launch";
};

}  // namespace drive
