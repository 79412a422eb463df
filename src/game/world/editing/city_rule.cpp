/*
 * Answers whether the player may edit the world at a point. Refusal makes the decision and picks
 * the message; AllowsOrExplains adds showing it on screen.
 */
#include "game/world/editing/city_rule.h"

#include "game/startup/settings/player_prefs_util.h"
#include "game/village/houses/house_manager.h"
#include "game/world/block_world.h"
#include "game/world/editing/float_notify.h"
#include "game/world/editing/input_controllor.h"

namespace city_rule {

std::optional<std::string_view> Refusal(Vec3 point) {
    // Any one of these is enough to permit the edit: a point outside the city, building in the
    // city enabled, or the player's own house.
    if (!BlockWorld::Instance->HasInCityPoint(point) || PlayerPrefsUtil::EnableBuildInCity() || IsInOwnHouse(point)) {
        return {};
    }
    // The player's own house has already returned above, so a house found here is not theirs.
    const bool isInHouse = HouseManager::Instance && HouseManager::Instance->HasInHousePoint(point);
    return isInHouse ? "You don't own this house yet" : "You can't build in the city";
}

bool AllowsOrExplains(Vec3 point) {
    const auto refusal = Refusal(point);
    // Without an input controller there is no place to show the notice, but the refusal stands.
    if (refusal && InputControllor::Instance)
        FloatNotify::ShowNotify(*refusal, InputControllor::Instance->inputPosition());
    return !refusal;
}

bool IsInOwnHouse(Vec3 point) { return HouseManager::Instance && HouseManager::Instance->HasInMyHousePoint(point); }

}  // namespace city_rule
