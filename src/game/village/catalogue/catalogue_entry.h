// What all things on sale have in common, and what outfit pieces, mounts and skins add to that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/startup/settings/game_res.h"

class TableRow;

enum class BuyType { None, Trade, Iap, Ads };

// How something is paid for.
struct Ware {
    BuyType buyType = BuyType::None;
    RES_type priceType = RES_type::GOLD;
    int price = 0;      // in that currency, or in ads
    std::string skuId;  // its product in the store

    // A twin of the product that is never bought. Its price is shown crossed out.
    std::string saleSkuId() const { return skuId + "_sale"; }

    // From the columns buy, currency and price.
    static Ware Read(const TableRow& row, std::string skuId);
};

struct CatalogueEntry : Ware {
    std::string name;
    std::string art;  // the name of its model and of its picture

    // Its product is named after its id alone, so entries of different catalogues that the store sells need different
    // ids.
    static CatalogueEntry Read(const TableRow& row);
};
