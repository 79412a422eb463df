// The keys under which the player's things are stored for the current world.
#pragma once

#include <string>

#include "game/world/block_world.h"

namespace player_key {

inline std::string Pose() { return BlockWorld::WorldNameDefault() + "Player0"; }
inline std::string SavePoint() { return BlockWorld::WorldNameDefault() + "key_save_point"; }
inline std::string TeleportPoints() { return BlockWorld::WorldNameDefault() + "all_teleport_point"; }
// Only ever deleted.
inline std::string PortalPoint() { return BlockWorld::WorldNameDefault() + "key_nether_portal_point"; }

}  // namespace player_key
