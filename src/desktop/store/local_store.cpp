#include "desktop/store/local_store.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "base/files.h"
#include "desktop/core/desktop_files.h"
#include "desktop/device/install.h"
#include "engine/scene/resources.h"

namespace desktop {
namespace {

using platform::Product;
using platform::ProductType;
using platform::PurchaseFailure;

constexpr std::string_view kSource = "store";
constexpr std::string_view kCatalogue = "Inapp/Android/data";
constexpr std::string_view kReceiptsFile = "receipts.json";
constexpr int64_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

void AttachReceipt(Product& product, const Json& record) {
    product.transactionId = record["transactionId"].TextOr();
    product.purchaseTimeMs = record["purchaseTimeMs"].LongOr(0);

    const Json order = Json::Object{{"orderId", product.transactionId},
                                    {"productId", product.id},
                                    {"purchaseTime", product.purchaseTimeMs},
                                    {"autoRenewing", false}};
    const Json payload = Json::Object{{"json", order.Dump()}, {"signature", ""}};
    const Json receipt =
        Json::Object{{"Store", "GooglePlay"}, {"TransactionID", product.transactionId}, {"Payload", payload.Dump()}};
    product.receipt = receipt.Dump();
}

std::string TermsOf(const Product& product, const Listing& listing) {
    switch (product.type) {
        case ProductType::Subscription: return fmt::format("For {} days, does not renew", listing.periodDays);
        case ProductType::NonConsumable: return "Yours to keep";
        default: return "One-time purchase";
    }
}

}  // namespace

void LocalStore::StartServices(std::string_view environment, std::function<void(bool)> done) {
    context_.calls.Add(kSource, "StartServices", {std::string(environment)});
    context_.Later([done = std::move(done)] { Call(done, true); });
}

void LocalStore::Initialize(std::vector<platform::ProductDefinition> products, platform::StoreListener listener) {
    context_.calls.Add(kSource, "Initialize", {fmt::format("{} products", products.size())});
    listener_ = std::move(listener);
    context_.Later([this, products = std::move(products)] { Open(products); });
}

void LocalStore::Open(const std::vector<platform::ProductDefinition>& definitions) {
    if (context_.switches.storeDown) {
        const auto failure = platform::StoreFailure::PurchasingUnavailable;
        context_.calls.Add(kSource, "initializeFailed", {std::string(NameOf(failure))});
        return Call(listener_.initializeFailed, failure);
    }
    prices_ = ReadPriceList(context_.switches.catalogue.value_or(Resources::Text(kCatalogue).value_or("")));
    receipts_ = ReadKeptObject(kReceiptsFile);
    products_.clear();
    for (const auto& definition : definitions) products_.push_back(Describe(definition));
    context_.calls.Add(kSource, "initialized");
    Call(listener_.initialized);
}

Product LocalStore::Describe(const platform::ProductDefinition& definition) const {
    Product product{.id = definition.id, .storeSpecificId = definition.id, .type = definition.type};
    if (auto listed = prices_.find(product.id); listed != prices_.end()) {
        product.availableToPurchase = true;
        product.localizedPrice = listed->second.usd;
        product.localizedPriceText = fmt::format("${:.2f}", listed->second.usd);
        product.isoCurrencyCode = "USD";
    }
    if (receipts_[product.id].IsObject()) AttachReceipt(product, receipts_[product.id]);
    return product;
}

std::optional<platform::SubscriptionInfo> LocalStore::Subscription(std::string_view id) {
    const Product* product = Find(id);
    if (!product || product->type != ProductType::Subscription || !product->HasReceipt()) return std::nullopt;
    const int64_t expiry = receipts_[id]["expiryTimeMs"].LongOr(0);
    return platform::SubscriptionInfo{product->id, product->purchaseTimeMs, expiry,
                                      Clock::UnixMilliseconds() >= expiry};
}

bool LocalStore::IsHeld(const Product& product) {
    const auto subscription = Subscription(product.id);
    return subscription ? !subscription->isExpired : product.HasReceipt();
}

void LocalStore::Restore(std::function<void(bool)> done) {
    context_.calls.Add(kSource, "Restore");
    context_.Later([done = std::move(done)] { Call(done, true); });
}

void LocalStore::Purchase(std::string_view id) {
    context_.calls.Add(kSource, "Purchase", {std::string(id)});
    context_.Later([this, id = std::string(id)] { BeginPurchase(id); });
}

void LocalStore::BeginPurchase(const std::string& id) {
    const Product* known = Find(id);
    const Product product = known ? *known : Product{.id = id, .storeSpecificId = id};
    if (const auto obstacle = FindObstacle(product)) return Fail(product, *obstacle);
    ShowSheet(product);
}

std::optional<PurchaseFailure> LocalStore::FindObstacle(const Product& product) {
    Switches& switches = context_.switches;
    if (switches.offline || switches.storeDown) return PurchaseFailure::PurchasingUnavailable;
    if (!product.availableToPurchase) return PurchaseFailure::ProductUnavailable;
    if (sheet_) return PurchaseFailure::ExistingPurchasePending;
    if (IsHeld(product)) return PurchaseFailure::DuplicateTransaction;
    if (std::exchange(switches.storeDeclinesNext, false)) return PurchaseFailure::PaymentDeclined;
    return std::nullopt;
}

void LocalStore::ShowSheet(const Product& product) {
    const Listing& listing = prices_.at(product.id);
    sheet_ = Sheet::ForPurchase({listing.title, TermsOf(product, listing), product.localizedPriceText});
    sheet_->answered = [this, product](bool buy) {
        context_.Later(
            [this, product, buy] { buy ? Complete(product) : Fail(product, PurchaseFailure::UserCancelled); });
    };
}

void LocalStore::Complete(Product product) {
    if (context_.switches.offline) return Fail(product, PurchaseFailure::PurchasingUnavailable);

    const int64_t now = Clock::UnixMilliseconds();
    Json record = Json::Object{{"transactionId", "TEST." + RandomHex(16)}, {"purchaseTimeMs", now}};
    if (product.type == ProductType::Subscription) {
        record.Set("expiryTimeMs", now + prices_.at(product.id).periodDays * kMillisecondsPerDay);
    }

    if (product.type != ProductType::Consumable) {
        Json receipts = receipts_;
        receipts.Set(product.id, record);
        if (!ReplaceFile(KeptFile(kReceiptsFile), receipts.Dump())) {
            return Fail(product, PurchaseFailure::PurchasingUnavailable);
        }
        receipts_ = std::move(receipts);
        for (Product& each : products_) {
            if (each.id == product.id) AttachReceipt(each, record);
        }
    }
    AttachReceipt(product, record);
    context_.calls.Add(kSource, "purchased", {product.id});
    Call(listener_.purchased, product);
}

void LocalStore::Fail(const Product& product, PurchaseFailure failure) {
    context_.calls.Add(kSource, "purchaseFailed", {product.id, std::string(NameOf(failure))});
    Call(listener_.purchaseFailed, product, failure);
}

}  // namespace desktop
