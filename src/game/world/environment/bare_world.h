// The packaged blocks and landscape without the game round them: no player, no interface and no window. For tools that
// write column files, for benchmarks and for tests.
#pragma once

#include "game/world/environment/vantrel_environment.h"

// A new root object, ready for queries and edits. It streams only once there is a camera or an anchor.
VantrelEnvironment& CreateBareWorld();
