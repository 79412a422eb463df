/*
 * Reads the offers table into the lists that the shop's pages and the offer popups sell from. Load
 * turns each row into a common offer and puts it on the shelf that its page column names, so each
 * list keeps the order of the table.
 */
#include "game/screens/shop/ui_shop_data.h"

#include <stdexcept>

#include "base/table.h"
#include "base/text.h"
#include "engine/scene/packaged_table.h"
#include "engine/ui/kit/theme.h"
#include "game/village/rewards/reward_tables.h"

namespace {

enum class Shelf { Package, Money, Pet, Promo };

constexpr std::pair<std::string_view, Shelf> kShelves[] = {
    {"Package", Shelf::Package}, {"Money", Shelf::Money}, {"Pet", Shelf::Pet}, {"Promo", Shelf::Promo}};

UIShopData::BaseShopData ReadOffer(const TableRow& row) {
    UIShopData::BaseShopData offer{Ware::Read(row, row.Text("sku")), row.Text("title")};
    // Without a picture, previewIcon stays empty and no sprite is looked up.
    if (const std::string picture = row.Text("picture"); !picture.empty()) {
        offer.previewIcon = theme::GetSprite("sprites/shop/" + picture);
    }
    offer.isX2IfFirst = row.Flag("double");
    offer.allItems = ParseRewards(row.Text("rewards"));
    return offer;
}

}  // namespace

// Needs a first reward whose name has a dash: at() throws for an offer without rewards or a name
// without a second part.
std::string UIShopData::PetShopData::Animal() const { return Split(allItems.at(0).itemName, '-').at(1); }

UIShopData UIShopData::Load() {
    UIShopData data;
    for (const TableRow& row : PackagedTable("catalogue/offers.csv")) {
        const BaseShopData offer = ReadOffer(row);
        switch (row.Choice("page", kShelves)) {
            case Shelf::Package: data.packageShopData.push_back(offer); break;
            case Shelf::Money: data.itemShopData.push_back({offer}); break;
            // The size is read before the pet is added, so the first pet gets 0 and the third gets
            // 2.
            case Shelf::Pet: data.petShopData.push_back({offer, static_cast<int>(data.petShopData.size())}); break;
            case Shelf::Promo: data.promoPacks.push_back(offer); break;
        }
    }
    return data;
}

// The reference points into promoPacks, so it holds only as long as this data does.
const UIShopData::PackageShopData& UIShopData::PromoPack(std::string_view skuId) const {
    for (const PackageShopData& pack : promoPacks) {
        if (pack.skuId == skuId) return pack;
    }
    throw std::out_of_range(Concat("no pack is sold as ", skuId));
}
