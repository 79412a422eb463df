// The app store's billing. Answers come on the main thread in a later frame; hand callbacks over through Bind.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
};

std::string_view NameOf(StoreFailure failure);
std::string_view NameOf(PurchaseFailure failure);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;

    std::string localizedPriceText;  // such as "$4.99"
    double localizedPrice = 0;
    std::string isoCurrencyCode;

    // Empty until the product is bought. A consumable has them only while its purchase is being reported.
    std::string receipt;  // a JSON object with "Store", "TransactionID" and "Payload"
    std::string transactionId;
    std::int64_t purchaseTimeMs = 0;  // since 1970

    bool HasReceipt() const { return !receipt.empty(); }
};

struct SubscriptionInfo {
    std::string productId;
    std::int64_t purchaseTimeMs = 0;  // since 1970
    std::int64_t expiryTimeMs = 0;
    bool isExpired = false;
};

struct StoreListener {
    std::function<void()> initialized;
    std::function<void(StoreFailure)> initializeFailed;
    std::function<void(const Product&)> purchased;  // the purchase is complete when this returns
    std::function<void(const Product&, PurchaseFailure)> purchaseFailed;
};

class Store : public Service<Store> {
public:
    // Starts the online services that billing needs.
    virtual void StartServices(std::string_view environment, std::function<void(bool started)> done) = 0;
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;

    // In the order of their definitions; none before the store is initialised.
    virtual const std::vector<Product>& Products() = 0;
    // Null for an id that was not defined. The pointer is good until the next frame.
    const Product* Find(std::string_view id);

    // Ends in exactly one call of `purchased` or `purchaseFailed`.
    virtual void Purchase(std::string_view id) = 0;

    // None unless the product is a subscription with a receipt. An expired one keeps its receipt.
    virtual std::optional<SubscriptionInfo> Subscription(std::string_view id) = 0;

    // Only Apple's stores restore on request; the others hand over what is held when they are initialised.
    virtual bool RestoresOnRequest() = 0;
    virtual void Restore(std::function<void(bool restored)> done) = 0;
    virtual std::string PlatformName() = 0;
};

}  // namespace platform
