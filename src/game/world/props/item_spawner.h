// Keeps chests, garbage bags and parked cars on their spots while the player is near, and in the item pool otherwise.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

class ItemSpawner : public Component {
public:
    enum class ItemType { Random, Chest, Garbage, Car };

    struct ItemInfo {
        std::vector<std::string> poolName;  // one is drawn by chance
        ItemType itemType = ItemType::Random;
        Vec3 position;
        Quat rotation;
        Ref<Object> cache;  // what stands there now
    };

    static inline Ref<ItemSpawner> Instance;

    std::vector<ItemInfo> allItems;
    int radius = 48;  // half the side of the square round the player

    // What world/spots.csv lists.
    static std::vector<ItemInfo> LoadPackagedSpots();

    // Works at most twice a second.
    void UpdateItem(const Object& target);

private:
    void AtCreation() override { Instance = this; }
    void Spawn(ItemInfo& spot);

    double lastCheck_ = -1;
};
