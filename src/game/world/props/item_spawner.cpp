/*
 * Trades props between a list of spots and the item pool as the target moves. UpdateItem first
 * returns the props that are too far off, then fills the empty spots in range. Spawn draws a
 * template, readies it for its type and remembers it in the spot's cache, which is what marks the
 * spot as taken.
 */
#include "game/world/props/item_spawner.h"

#include "base/random.h"
#include "engine/kits/template_pool.h"
#include "engine/kits/traffic/traffic_car.h"
#include "engine/scene/object.h"
#include "engine/scene/packaged_table.h"
#include "engine/scene/time.h"
#include "game/creatures/city/player_car.h"
#include "game/world/props/treasure.h"

namespace {

using ItemType = ItemSpawner::ItemType;

constexpr float kCheckSeconds = 0.5f;
constexpr float kParkedDrag = 3;

constexpr std::pair<std::string_view, ItemType> kTypeNames[] = {
    {"Random", ItemType::Random}, {"Chest", ItemType::Chest}, {"Garbage", ItemType::Garbage}, {"Car", ItemType::Car}};

// Leaves the car standing for a player to take: it cannot move up or down, drag slows it, and a
// traffic driver, if it has one, is switched off.
void Park(Object& car) {
    car.SetLayerOfAll("PlayerCar");
    PlayerCar& parked = *car.Get<PlayerCar>();
    parked.SetConstraints(Freeze::PositionY);
    parked.SetDrag(kParkedDrag);
    parked.DisableFrontHolder();
    if (const Ref<TrafficCar> driver = car.Get<TrafficCar>()) driver->SetEnabled(false);
}

}  // namespace

std::vector<ItemSpawner::ItemInfo> ItemSpawner::LoadPackagedSpots() {
    std::vector<ItemInfo> spots;
    for (const TableRow& row : PackagedTable("world/spots.csv")) {
        spots.push_back({.poolName = SplitNonEmpty(row.Text("templates"), ' '),
                         .itemType = row.Choice("type", kTypeNames),
                         .position = {row.Float("x"), row.Float("y"), row.Float("z")},
                         .rotation = FromEuler(0, row.Float("yaw"), 0)});
    }
    return spots;
}

void ItemSpawner::UpdateItem(const Object& target) {
    // lastCheck_ starts at -1, so the first call gets through even at time 0.
    if (Time::Now() - lastCheck_ < kCheckSeconds) return;
    lastCheck_ = Time::Now();

    const auto distanceTo = [center = target.Position()](Vec3 point) {
        // The larger of the two offsets, which makes the range a square: 30 off in x and 50 in z
        // counts as 50, outside a radius of 48. Height plays no part.
        return std::max(std::abs(point.x - center.x), std::abs(point.z - center.z));
    };
    // By where the prop is now, so that a car is not taken from under its driver.
    for (ItemInfo& spot : allItems) {
        if (spot.cache && distanceTo(spot.cache->Position()) > radius) {
            // Emptying the cache frees the spot for the loop below, which may fill it in the same
            // pass if a car was left far from a spot that is near.
            TemplatePool::Get(PoolId::Item).Return(*std::exchange(spot.cache, {}));
        }
    }
    for (ItemInfo& spot : allItems) {
        if (!spot.cache && distanceTo(spot.position) < radius) Spawn(spot);
    }
}

void ItemSpawner::Spawn(ItemInfo& spot) {
    Object& prop = TemplatePool::Get(PoolId::Item)
                       .Spawn(Random::Pick(spot.poolName),
                              {.parent = object, .position = spot.position, .rotation = spot.rotation});
    // A garbage bag that was opened went back to the pool shrunk to nothing.
    prop.SetLocalScale(1);
    if (spot.itemType == ItemType::Chest) prop.Get<Chest>()->Initialized();
    if (spot.itemType == ItemType::Car) Park(prop);
    spot.cache = prop;
}
