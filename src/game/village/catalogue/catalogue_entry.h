// What outfit pieces and mounts have in common: a name, and a way to get them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/startup/settings/game_res.h"

class TableRow;

enum class BuyType { None, Trade, Iap, Ads };

struct CatalogueEntry {
    std::string name;
    std::string art;  // the name of its model and of its picture
    BuyType buyType = BuyType::None;
    RES_type priceType = RES_type::GOLD;
    int price = 0;  // in that currency, or in ads

    static CatalogueEntry Read(const TableRow& row);
    // Throws when there is no such table.
    static std::vector<TableRow> PackagedRows(std::string_view path);
};
