/*
 * Reads the catalogue's JSON into one InappCountryOb for each top-level key. parserDataSkus walks
 * the countries, ReadCountry their groups, and ReadProduct builds each record, with getReceiver
 * filling in what the product gives. Malformed data ends the whole read with a FormatError. The
 * progress of day packs is not in the catalogue: LoadDayPack fetches it from PlayerPrefsBase while
 * a product is read, and SaveDayPack writes it back under the same keys.
 */
#include "game/services/purchases/inapp_util.h"

#include "base/json.h"
#include "engine/storage/settings.h"
#include "game/startup/settings/player_prefs_base.h"

namespace {

using platform::ProductType;

// Loading and saving both walk this table, so their keys cannot drift apart. A pack with the id
// "starter" keeps countRcvDaily under "iap_starter_dayrcv"; a changed suffix would lose touch with
// progress already stored.
constexpr std::pair<std::string_view, int PkgObject::*> kDayPackFields[] = {
    {"_dayrcv", &PkgObject::countRcvDaily},
    {"_daypur", &PkgObject::dayPurchased},
    {"_dayrcvpur", &PkgObject::dayRcvFakeSub},
};

// ReadCountry skips a group for which this gives nullopt, so an unknown group is no error.
std::optional<ProductType> TypeOfGroup(std::string_view group) {
    if (group == "sub") return ProductType::Subscription;
    if (group == "consum") return ProductType::Consumable;
    if (group == "non_consum") return ProductType::NonConsumable;
    return std::nullopt;
}

std::string RequiredText(const Json& product, std::string_view key) {
    if (!product[key].IsText()) throw FormatError(Concat("A product has no text \"", key, "\""));
    return product[key].AsText();
}

int OptionalInt(const Json& json, std::string_view key) { return json.Has(key) ? json[key].AsInt() : 0; }

PkgObject ReadProduct(const Json& product, ProductType type) {
    PkgObject record{.id = RequiredText(product, "id"),
                     .sku = RequiredText(product, "pkg"),
                     .typeInapp = type,
                     .periodSub = type == ProductType::NonConsumable ? 0 : OptionalInt(product, "period"),
                     .price = RequiredText(product, "price"),
                     .vip = OptionalInt(product, "vip"),
                     .memPrice = OptionalInt(product, "mem_price")};
    // A consumable with a "period" is a day pack. This must follow the setting of the id, from
    // which the keys are built.
    if (type == ProductType::Consumable && product.Has("period")) InappUtil::LoadDayPack(record);
    // The catalogue's price serves until a price has been stored under the sku.
    if (record.memPrice == 1) record.price = Settings::GetText(record.sku, record.price);
    InappUtil::getReceiver(product, record);
    return record;
}

InappCountryOb ReadCountry(const std::string& code, const Json& groups) {
    if (!groups.IsObject()) throw FormatError(Concat("The list \"", code, "\" is no object"));
    InappCountryOb list{code};
    for (const auto& [group, products] : groups.Members()) {
        const std::optional<ProductType> type = TypeOfGroup(group);
        if (!type) continue;
        if (!products.IsArray()) throw FormatError(Concat("The group \"", group, "\" is no array"));
        for (const Json& product : products.Items()) {
            const auto record = std::make_shared<PkgObject>(ReadProduct(product, *type));
            // Both lists share one record, so a change made through either is seen through the
            // other.
            const bool isNew = list.listWithId.try_emplace(record->id, record).second &&
                               list.listWithSku.try_emplace(record->sku, record).second;
            if (!isNew) throw FormatError(Concat("The product \"", record->id, "\" repeats an id or a pkg"));
        }
    }
    return list;
}

}  // namespace

void InappUtil::parserDataSkus(std::string_view text, OrderedMap<std::string, InappCountryOb>& listAll) {
    listAll.clear();
    const Json catalogue = Json::Parse(text);
    if (!catalogue.IsObject()) throw FormatError("The catalogue is no object");
    // The right side is evaluated first, so a country that fails adds no empty entry, while the
    // countries read before it stay in `listAll`.
    for (const auto& [code, groups] : catalogue.Members()) listAll[code] = ReadCountry(code, groups);
}

// The three lists are only copied as text here; a mistake inside them surfaces later, when a
// getter of InappRcvObject parses it.
void InappUtil::getReceiver(const Json& product, PkgObject& record) {
    const Json& receiver = product["receiver"];
    record.rcv.vipPoint = OptionalInt(receiver, "vipPoint");
    record.rcv.removeads = OptionalInt(receiver, "removeads");
    record.rcv.money = receiver["money"].TextOr();
    record.rcv.items = receiver["items"].TextOr();
    record.rcv.equipments = receiver["equipments"].TextOr();
}

void InappUtil::LoadDayPack(PkgObject& pack) {
    for (const auto& [suffix, field] : kDayPackFields) {
        pack.*field = PlayerPrefsBase::Instance().getInt(Concat("iap_", pack.id, suffix));
    }
}

void InappUtil::SaveDayPack(const PkgObject& pack) {
    for (const auto& [suffix, field] : kDayPackFields) {
        PlayerPrefsBase::Instance().setInt(Concat("iap_", pack.id, suffix), pack.*field);
    }
}
