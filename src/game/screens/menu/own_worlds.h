// Choosing, making and entering the player's own worlds, each of which is a folder under the save root.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/startup/settings/stored_setting.h"
#include "game/startup/util/sdk_util.h"

// Not 0 once the first run has gone straight into the world.
inline constexpr StoredInt kFirstEnter{"FirstEnter", 0, StoredIn::Pref};
inline constexpr StoredInt kVersionAtInstall{"mem_ver_app_ins", SdkUtil::kAppVersion};

namespace own_worlds {

inline constexpr const char* kDefault = "v3";

// Undoes whatever a visit or the tutorial has switched off.
void ResetPlayState();

// These make a world the current one. The default world gets the packaged village when nothing is saved yet, and so
// does a world that an early version of the game left behind.
void ChooseDefault();
void ChooseSaved(const std::string& name);
void CreateAndChoose(const std::string& name);

// Removes its folder, its buildings and its stored keys.
void Delete(const std::string& name);

// What to tell a player who wants this name for a new world; nothing when it will do.
std::optional<std::string> RefusalOfName(const std::string& name);

}  // namespace own_worlds
