#include "game/screens/shop/ui_shop_data.h"

#include <stdexcept>

#include "base/table.h"
#include "base/text.h"
#include "engine/ui/kit/theme.h"
#include "game/village/catalogue/equipment_data.h"

namespace {

enum class Shelf { Package, Money, Pet, Promo };

constexpr std::pair<std::string_view, Shelf> kShelves[] = {
    {"Package", Shelf::Package}, {"Money", Shelf::Money}, {"Pet", Shelf::Pet}, {"Promo", Shelf::Promo}};
constexpr std::pair<const char*, RES_type> kCurrencyColumns[] = {
    {"gems", RES_type::CRYSTAL}, {"gold", RES_type::GOLD}, {"tickets", RES_type::SPIN_TICKET}};

ItemInfo OutfitPiece(const std::string& id) {
    for (const Equipment& piece : EquipmentData::Packaged().allEquipments) {
        if (piece.id == ParseInt(id)) return {piece.icon(), RES_type::SKIN, 1, id};
    }
    throw std::out_of_range("no outfit piece has the id " + id);
}

// "Animal-xiong", "Egg-386*2" or "Outfit-27".
ItemInfo ReadGood(std::string_view text) {
    const auto nameAndCount = Split(text, '*');
    const std::string& name = nameAndCount.front();
    const auto kindAndId = Split(name, '-');
    if (kindAndId.front() == "Outfit") return OutfitPiece(kindAndId.at(1));
    const int count = nameAndCount.size() > 1 ? ParseInt(nameAndCount[1]) : 1;
    return {kindAndId.front() == "Egg" ? RES_type::EGG : RES_type::ANIMAL, count, name};
}

UIShopData::BaseShopData ReadOffer(const TableRow& row) {
    UIShopData::BaseShopData offer{Ware::Read(row, row.Text("sku")), row.Text("title")};
    if (const std::string picture = row.Text("picture"); !picture.empty()) {
        offer.previewIcon = theme::GetSprite("sprites/shop/" + picture);
    }
    offer.isX2IfFirst = row.Flag("double");
    for (const std::string& good : SplitNonEmpty(row.Text("goods"), ' ')) offer.allItems.push_back(ReadGood(good));
    for (const auto& [column, currency] : kCurrencyColumns) {
        if (const int amount = row.Int(column); amount > 0) offer.allItems.emplace_back(currency, amount);
    }
    return offer;
}

}  // namespace

std::string UIShopData::PetShopData::Animal() const { return Split(allItems.at(0).itemName, '-').at(1); }

UIShopData UIShopData::Load() {
    UIShopData data;
    for (const TableRow& row : Ware::PackagedRows("catalogue/offers.csv")) {
        const BaseShopData offer = ReadOffer(row);
        switch (row.Choice("page", kShelves)) {
            case Shelf::Package: data.packageShopData.push_back(offer); break;
            case Shelf::Money: data.itemShopData.push_back({offer}); break;
            case Shelf::Pet: data.petShopData.push_back({offer, static_cast<int>(data.petShopData.size())}); break;
            case Shelf::Promo: data.promoPacks.push_back(offer); break;
        }
    }
    return data;
}

const UIShopData::PackageShopData& UIShopData::PromoPack(std::string_view skuId) const {
    for (const PackageShopData& pack : promoPacks) {
        if (pack.skuId == skuId) return pack;
    }
    throw std::out_of_range(Concat("no pack is sold as ", skuId));
}
