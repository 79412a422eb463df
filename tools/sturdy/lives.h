// What the programs that kill the game share: lines played in a process of the game, and what a start after a kill
// must find.
#pragma once

#include <filesystem>
#include <string_view>

#include "drive/game_process.h"

namespace sturdy {

// A line of a script, or several, with includes named from the play scripts.
void Run(drive::GameProcess& game, std::string_view lines);
// Whether the line of the script holds, rather than failing as a check fails.
bool Holds(drive::GameProcess& game, std::string_view line);
// Fails when a file of the data folder had to be set aside as unreadable. `after` says when, as "after kill 3".
void CheckNothingSetAside(const std::filesystem::path& data, std::string_view after);

}  // namespace sturdy
