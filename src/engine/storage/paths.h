// Where the game keeps what it writes, and where it looks for the player's configuration.
#pragma once

#include <filesystem>

class Paths {
public:
    // $XDG_DATA_HOME/brickmoor, created when first asked for.
    static std::filesystem::path Data();
    // $XDG_CONFIG_HOME/brickmoor, which may not exist.
    static std::filesystem::path Config();
    // The folder of the running program, beside which an installed or built tree keeps its resources.
    static std::filesystem::path ProgramFolder();

    // For tests and scripted runs, which must never touch the player's own folders.
    static void SetData(std::filesystem::path folder);
    static void SetConfig(std::filesystem::path folder);
};
