/*
 * Turns a table row into the data that entries on sale share: Ware::Read takes the payment
 * columns, matching words to enum values through the two lists, and CatalogueEntry::Read adds the
 * name and art.
 */
#include "game/village/catalogue/catalogue_entry.h"

#include "base/table.h"

namespace {

constexpr std::pair<std::string_view, BuyType> kBuyTypes[] = {
    {"None", BuyType::None}, {"Trade", BuyType::Trade}, {"Iap", BuyType::Iap}, {"Ads", BuyType::Ads}};
constexpr std::pair<std::string_view, RES_type> kCurrencies[] = {{"GOLD", RES_type::GOLD},
                                                                 {"CRYSTAL", RES_type::CRYSTAL}};

}  // namespace

Ware Ware::Read(const TableRow& row, std::string skuId) {
    return {row.Choice("buy", kBuyTypes), row.Choice("currency", kCurrencies), row.Int("price"), std::move(skuId)};
}

CatalogueEntry CatalogueEntry::Read(const TableRow& row) {
    // An id of 7 gives the product skin_pack_7, and skin_pack_7_sale for its twin.
    return {Ware::Read(row, "skin_pack_" + row.Text("id")), row.Text("name"), row.Text("art")};
}
