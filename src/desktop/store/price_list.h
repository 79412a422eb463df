// What the store charges: read from the game's own catalogue, by each product's "pkg".
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace desktop {

struct Listing {
    std::string title;  // the catalogue's "title", or else its "id"
    double usd = 0;
    int periodDays = 0;
};

using PriceList = std::map<std::string, Listing, std::less<>>;

// Where several countries list a product, the "default" list holds. A product without a readable price is left out.
PriceList ReadPriceList(std::string_view catalogue);

}  // namespace desktop
