// The city's houses that are for sale. Owning one lets the player edit blocks within it while building in the city is
// switched off. A marker stands at the buy point of each house that is near.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"
#include "game/startup/settings/game_res.h"

class HouseManager : public Component {
public:
    // The world's root holds one instance of this template.
    static constexpr std::string_view kTemplate = "Village/HouseManager";

    // A value that can be copied freely: ownership is stored under the name, for all worlds.
    struct MyHouse {
        std::string houseName;
        int price = 0;
        RES_type priceType = RES_type::GOLD;
        Bounds bounds;
        Vec3 buyPoint;
        Ref<Object> cache;  // its marker, while it has one

        bool isUnlock() const;
        void SetUnlock(bool owned) const;
    };

    static inline Ref<HouseManager> Instance;

    // Set by the template.
    std::string poolName;
    std::vector<MyHouse> allItems;
    int radius = 0;  // half the side of the square in which markers exist

    // Reads a table like world/houses.csv. Throws FormatError for a bad row.
    static std::vector<MyHouse> ParseHouses(std::string_view table);

    // Sets up the markers round the target and takes down the others, at most twice a second.
    void UpdateItem(const Object& target);
    // The same at once, for when the view comes back to the player from a camera elsewhere, whose markers these were.
    void UpdateItemNow(const Object& target);

    // The point's height plays no part.
    bool HasInMyHousePoint(Vec3 point) const;
    bool HasInHousePoint(Vec3 point) const;

private:
    void AtCreation() override { Instance = this; }

    double lastCheck_ = 0;
};
