// In the city the player may only build in, and take from, a house of their own.
#pragma once

#include <optional>
#include <string_view>

#include "base/math.h"

namespace city_rule {

// What to tell a player who may not edit the world at this point; nothing when they may.
std::optional<std::string_view> Refusal(Vec3 point);
// Whether they may. If not, the reason is shown at the finger.
bool AllowsOrExplains(Vec3 point);
bool IsInOwnHouse(Vec3 point);

}  // namespace city_rule
