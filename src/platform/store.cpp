/*
 * Names the billing failures and looks products up in the list that the store implementation
 * supplies.
 */
#include "platform/store.h"

#include <algorithm>

namespace platform {

std::string_view NameOf(StoreFailure failure) {
    return failure == StoreFailure::PurchasingUnavailable ? "PurchasingUnavailable" : "NoProductsAvailable";
}

std::string_view NameOf(PurchaseFailure failure) {
    // Indexed by the enumerator's value, so the order must match PurchaseFailure: UserCancelled is
    // 3.
    constexpr std::string_view kNames[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                           "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction"};
    return kNames[static_cast<int>(failure)];
}

const Product* Store::Find(std::string_view id) {
    const std::vector<Product>& products = Products();
    auto found = std::find_if(products.begin(), products.end(), [&](const Product& each) { return each.id == id; });
    // Points into the vector of Products(), hence its short life.
    return found == products.end() ? nullptr : &*found;
}

}  // namespace platform
