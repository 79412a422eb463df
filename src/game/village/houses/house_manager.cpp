/*
 * Reads the houses from a table, keeps their ownership in the settings, and answers whether a
 * point lies in a house or in an owned one. UpdateItem compares each buy point with the target's
 * position and moves markers between the pool and the houses, where cache tells which houses have
 * one.
 */
#include "game/village/houses/house_manager.h"

#include <algorithm>
#include <array>

#include "base/table.h"
#include "engine/kits/template_pool.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/startup/settings/pref.h"
#include "game/village/houses/house_point.h"

namespace {

constexpr double kSecondsBetweenChecks = 0.5;
// Holds moves each point to this height before the test, so the bounds of a house must span it, or
// no point counts as inside.
constexpr float kStreetLevel = 28;

constexpr std::array<std::pair<std::string_view, RES_type>, 2> kCurrencies{
    {{"gold", RES_type::GOLD}, {"gems", RES_type::CRYSTAL}}};

std::string OwnershipKey(const std::string& houseName) { return "house_" + houseName + "_unlock"; }

bool Holds(const HouseManager::MyHouse& house, Vec3 point) { return house.bounds.Contains(WithY(point, kStreetLevel)); }

}  // namespace

bool HouseManager::MyHouse::isUnlock() const { return Pref::GetInt(OwnershipKey(houseName)) == 1; }

void HouseManager::MyHouse::SetUnlock(bool owned) const { Pref::SetInt(OwnershipKey(houseName), owned); }

std::vector<HouseManager::MyHouse> HouseManager::ParseHouses(std::string_view table) {
    std::vector<MyHouse> houses;
    for (const TableRow& row : TableRow::ParseAll(table, "houses.csv")) {
        houses.push_back({
            .houseName = row.Text("name"),
            .price = row.Int("price"),
            .priceType = row.Choice("currency", kCurrencies),
            .bounds = Bounds::Around({row.Float("x"), row.Float("y"), row.Float("z")},
                                     {row.Float("sizeX"), row.Float("sizeY"), row.Float("sizeZ")}),
            .buyPoint = {row.Float("buyX"), row.Float("buyY"), row.Float("buyZ")},
        });
    }
    return houses;
}

void HouseManager::UpdateItem(const Object& target) {
    // While building in the city is on, this returns before both loops, so markers that already
    // stand are left as they are.
    if (Time::Now() - lastCheck_ < kSecondsBetweenChecks || PlayerPrefsUtil::EnableBuildInCity()) return;
    lastCheck_ = Time::Now();

    // The larger of the two offsets makes the area a square: with a radius of 40, a buy point 30
    // off in x and 35 in z has a reach of 35 and is near. Height is ignored.
    const auto reach = [center = target.Position()](const MyHouse& house) {
        const Vec3 offset = glm::abs(house.buyPoint - center);
        return std::max(offset.x, offset.z);
    };
    // Markers are given back before new ones are spawned, so the pool can use them again in the
    // second loop. At exactly the radius both loops pass over the house, and its marker neither
    // comes nor goes.
    for (MyHouse& house : allItems) {
        if (!house.cache || reach(house) <= radius) continue;
        TemplatePool::Get(PoolId::Item).Return(*house.cache);
        house.cache = nullptr;
    }
    for (MyHouse& house : allItems) {
        if (house.cache || reach(house) >= radius) continue;
        house.cache = TemplatePool::Get(PoolId::Item).Spawn(poolName, {.parent = object, .position = house.buyPoint});
        house.cache->Get<HousePoint>()->Initialized(house);
    }
}

void HouseManager::UpdateItemNow(const Object& target) {
    // Zero would not do in the first half second of the clock; with -0.5 the wait has passed even
    // at time 0.
    lastCheck_ = -kSecondsBetweenChecks;
    UpdateItem(target);
}

bool HouseManager::HasInMyHousePoint(Vec3 point) const {
    // The bounds are tested first, so the setting is read only for a house that holds the point.
    return std::ranges::any_of(allItems, [&](const MyHouse& house) { return Holds(house, point) && house.isUnlock(); });
}

bool HouseManager::HasInHousePoint(Vec3 point) const {
    return std::ranges::any_of(allItems, [&](const MyHouse& house) { return Holds(house, point); });
}
