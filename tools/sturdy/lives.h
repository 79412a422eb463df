// What the programs that kill the game share: lines played in a process of the game, and what a start after a kill
// must find.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "drive/game_process.h"

namespace sturdy {

// A line of a script, or several, with includes named from the play scripts.
void Run(drive::GameProcess& game, std::string_view lines);
// Whether the line of the script holds, rather than failing as a check fails.
bool Holds(drive::GameProcess& game, std::string_view line);
// Fails when a file of the data folder had to be set aside as unreadable. `after` says when, as "after kill 3".
void CheckNothingSetAside(const std::filesystem::path& data, std::string_view after);

// Lets a folder and all that it holds be written, or takes that away.
void SetWritable(const std::filesystem::path& folder, bool writable);
// Root passes over a file's modes. What `make` forks is held to them as any user; this process has its rights back
// once `make` returns.
void WithoutTheRightToIgnoreModes(const std::function<void()>& make);

// Reads a program's words as pairs of an option and its value, and hands each pair to `take`, which answers whether
// it knows the option. A last option without its value, and an option that `take` does not know, are refused.
void ReadOptions(std::span<char*> words,
                 const std::function<bool(std::string_view option, const std::string& value)>& take);

}  // namespace sturdy
