// The products of the catalogue, and their list for one country.
#pragma once

#include <memory>
#include <string>

#include "base/ordered_map.h"
#include "game/services/purchases/inapp_rcv_object.h"
#include "platform/store.h"

struct PkgObject {
    std::string id;   // as the game's screens know it
    std::string sku;  // as the store knows it
    platform::ProductType typeInapp = platform::ProductType::Consumable;
    int periodSub = 0;  // the days of a subscription or a day pack
    std::string price;  // shown until the store has told its own
    std::string currency;
    int vip = 0;
    int memPrice = 0;  // 1: the store's price is remembered between launches
    InappRcvObject rcv;

    // ---- A day pack's progress. Days are numbered as by DayNumber.

    int countRcvDaily = 0;
    int dayPurchased = 0;  // 0 when none runs
    int dayRcvFakeSub = 0;

    bool IsSubscription() const { return typeInapp == platform::ProductType::Subscription; }
};

struct InappCountryOb {
    std::string countryCode;
    // Both hold the same products.
    OrderedMap<std::string, std::shared_ptr<PkgObject>> listWithId;
    OrderedMap<std::string, std::shared_ptr<PkgObject>> listWithSku;
};
