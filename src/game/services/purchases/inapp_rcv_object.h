// What the catalogue says that a product gives. Only `removeads` acts by itself; goods are granted by the screen that
// sells them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

struct InappRcvItemsObject {
    std::vector<int> listValue;
};

class InappRcvObject {
public:
    using Amounts = OrderedMap<std::string, int>;
    using Equipments = OrderedMap<std::string, InappRcvItemsObject>;

    // Bits of `removeads`. Any bit removes banners and interstitials; these two remove rewarded ads as well.
    static constexpr int kRemovesAllAds = 2;
    static constexpr int kRemovesAdsWhileSubscribed = 4;

    int vipPoint = 0;
    int removeads = 0;
    std::string money;       // "gold:1000,crystal:10"
    std::string items;       // likewise
    std::string equipments;  // "hat:1#2,boots:7"

    // A malformed entry is logged, and ends its list.
    const Amounts& getMoneys();
    const Amounts& getItems();
    const Equipments& getEquipments();
    // 0 or null for a name that is not listed.
    int getMoney(std::string_view key);
    int getItem(std::string_view key);
    const InappRcvItemsObject* getEquipment(std::string_view key);

private:
    Amounts dicMoneys;
    Amounts dicItems;
    Equipments dicEquipments;
};
