/*
 * Gives offers their store price and their names in the data, builds character offers in code, and
 * finds configured ones through the local registry.
 */
#include "game/runner_platform/config/offer.h"

#include "game/runner_platform/storage/local_registry.h"
#include "game/services/purchases/inapp_helper.h"

namespace runner {

std::string ZTBaseOffer::FormattedPrice() const {
    // The helper may not exist yet, in which case the price is empty, just as for an id without
    // one.
    return InappHelper::Instance ? InappHelper::Instance->getPrice(Id.Value()) : "";
}

void ZTBaseOffer::MapFields(FieldMapper& field) {
    field("id", Id);
    field("dollarValue", DollarValue);
    field("content", Content);
    field("amount", Amount);
    field("isConsumable", IsConsumable);
    field("androidSKU", AndroidSKU);
    field("iOSSKU", IOSSKU);
    field("currencyCost", CurrencyCost);
}

// The inner braces fill the ZTBaseOffer part. Both SKUs stay empty, so IsAnInApp is false for such
// an offer, and IsConsumable keeps its default of true.
Offer Offer::CreateCharacterOffer(const std::string& id) { return {{.Id = id, .Content = "Character", .Amount = 1}}; }

const Offer* OfferManager::GetOfferById(const std::string& offerID) {
    Log::Info("Looking for offer :: " + offerID);
    return LocalRegistryManager::GetLocalRegistry().GetOfferById(offerID);
}

void OfferManager::ProcessNonConsumable(const std::string& offerId) {
    GetOfferById(offerId);
    Log::Info("Processing offer : " + offerId);
}

}  // namespace runner
