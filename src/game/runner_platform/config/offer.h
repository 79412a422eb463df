// What can be bought in the runner, with money or with coins.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/runner_platform/config/secure_value.h"

namespace runner {

struct ZTBaseOffer {
    SecureValue<std::string> Id;
    float DollarValue = 0;
    SecureValue<std::string> Content;  // what it gives, such as "Character" or "RemoveAds"
    SecureValue<int64_t> Amount;
    bool IsConsumable = true;
    std::string AndroidSKU;
    std::string IOSSKU;
    SecureValue<int64_t> CurrencyCost;

    bool IsAnInApp() const { return !IOSSKU.empty() && !AndroidSKU.empty(); }
    // The store's price for this id; empty when it has none.
    std::string FormattedPrice() const;

    void MapFields(FieldMapper& field);
};

struct Offer : ZTBaseOffer {
    static Offer CreateCharacterOffer(const std::string& id);
};

// An offer that it returns lasts as long as the registry's configuration.
class OfferManager {
public:
    // Null for an unknown id.
    static const Offer* GetOfferById(const std::string& offerID);
    static void ProcessNonConsumable(const std::string& offerId);
};

}  // namespace runner
