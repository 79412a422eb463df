// What the shop and the offer popups sell, as listed in assets/catalogue/offers.csv.
#pragma once

#include <string>
#include <vector>

#include "game/screens/item_info.h"
#include "game/village/catalogue/catalogue_entry.h"

struct UIShopData {
    struct BaseShopData : Ware {
        std::string tile;  // the title
        Ref<Sprite> previewIcon;
        bool isX2IfFirst = false;  // the first purchase gives twice the amounts
        std::vector<ItemInfo> allItems;
    };
    using PackageShopData = BaseShopData;

    struct PetShopData : BaseShopData {
        int idx = 0;  // of its model among the children of the pet preview

        // The animal's template: "xiong" for the reward "Animal-xiong".
        std::string Animal() const;
    };

    struct ItemShopData : BaseShopData {
        bool isInReview = false;  // hides it
    };

    std::vector<PackageShopData> packageShopData;
    std::vector<PetShopData> petShopData;
    std::vector<ItemShopData> itemShopData;
    std::vector<PackageShopData> promoPacks;  // sold by popups of their own

    static UIShopData Load();
    // Throws std::out_of_range when there is none.
    const PackageShopData& PromoPack(std::string_view skuId) const;
};
