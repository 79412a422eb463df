// A store that charges nothing. It asks on a sheet, and keeps the receipts of non-consumables and subscriptions in
// desktop/receipts.json. A subscription ends after its period and is not renewed.
#pragma once

#include <optional>

#include "base/json.h"
#include "desktop/core/context.h"
#include "desktop/store/price_list.h"
#include "desktop/views/sheet.h"
#include "platform/store.h"

namespace desktop {

class LocalStore : public platform::Store {
public:
    explicit LocalStore(Context& context) : context_(context) {}

    void StartServices(std::string_view environment, std::function<void(bool)> done) override;
    void Initialize(std::vector<platform::ProductDefinition> products, platform::StoreListener listener) override;
    const std::vector<platform::Product>& Products() override { return products_; }
    void Purchase(std::string_view id) override;
    std::optional<platform::SubscriptionInfo> Subscription(std::string_view id) override;

    bool RestoresOnRequest() override { return false; }
    void Restore(std::function<void(bool)> done) override;
    std::string PlatformName() override { return "Android"; }

private:
    void Open(const std::vector<platform::ProductDefinition>& definitions);
    platform::Product Describe(const platform::ProductDefinition& definition) const;
    bool IsHeld(const platform::Product& product);

    void BeginPurchase(const std::string& id);
    std::optional<platform::PurchaseFailure> FindObstacle(const platform::Product& product);
    void ShowSheet(const platform::Product& product);
    void Complete(platform::Product product);
    void Fail(const platform::Product& product, platform::PurchaseFailure failure);

    Context& context_;
    platform::StoreListener listener_;
    PriceList prices_;
    Json receipts_;  // by product id
    std::vector<platform::Product> products_;
    Ref<Sheet> sheet_;
};

}  // namespace desktop
