// Starting the store, and the course of a purchase.

#include "game/services/purchases/inapp_helper.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/app_config.h"
#include "game/services/analytics/apps_flyer_helper_script.h"
#include "game/services/fir_helper.h"
#include "game/services/purchases/handle_sub.h"
#include "game/services/trackers/adjust_helper.h"
#include "game/sharing/log/log_event_api.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/settings/stored_setting.h"

namespace {

using platform::Product;
using platform::Store;

// A purchase without an outcome blocks others for this long.
constexpr int kPurchaseTimeoutSeconds = 1200;
constexpr int kLongestNameInEvent = 25;
constexpr int kLeastShareForAttribution = 50;

constexpr StoredSwitch kHasPurchased{"iap_isPurchase"};
// The percentage of a price that is reported as revenue.
constexpr StoredInt kReportedShare{"cf_per_post_iap", AppConfig::PerValuePostIAP};

bool Refuse(std::string_view reason) {
    Log::Error(reason);
    return false;
}

void LogProductEvent(std::string_view prefix, std::string_view sku) {
    // Cuts from the front: a sku of 30 characters loses its first 5. Counting before the
    // replacement works because a dot and an underscore are one character each.
    const int excess = std::max(CharacterCount(sku) - kLongestNameInEvent, 0);
    FIRhelper::logEvent(Concat(prefix, Substring(ReplaceAll(sku, ".", "_"), excess)));
}

bool CameFromPurchaseCampaign() {
    return AppsFlyerHelperScript::Instance && AppsFlyerHelperScript::Instance->checkSameSource("fb") &&
           SDKManager::Instance->mediaCampain.starts_with("iap_");
}

// The backends' reports rely on "quantity" holding the id, and on the spelling "producId".
void ReportPurchase(const Product& product, std::string_view where) {
    // A price of 10.00 with a share of 70 is reported as 7.00.
    const double value = product.localizedPrice * kReportedShare() / 100;
    FIRhelper::logEvent("IAP_suc_purchase", {{"product_id", product.id},
                                             {"quantity", product.id},
                                             {"price", value},
                                             {"currency", product.isoCurrencyCode},
                                             {"value", value}});
    LogProductEvent("IAP_suc_", product.id);
    if (CameFromPurchaseCampaign()) LogProductEvent("IAP_suc_fb_", product.id);
    // With a share of 49 this report is left out, while the analytics event and the server's log
    // still get the reduced value.
    if (kReportedShare() >= kLeastShareForAttribution) {
        AppsFlyerHelperScript::logPurchase(product.id, ToText(value), product.isoCurrencyCode);
    }
    LogEventApi::Instance().logInApp(product.id, product.transactionId, "", product.isoCurrencyCode, value, where);
    AdjustHelper::LogEvent(AdjustEventName::Inapp, {{"producId", product.id}});
}

void HideWaitOverlay() {
    if (SDKManager::Instance) SDKManager::Instance->PopupShowFirstAds->SetActive(false);
}

// Screens a receipt before the store is asked to read a subscription from it. Text that does not
// parse turns into an empty Json and gives false.
bool CarriesSubscriptionInfo(std::string_view receiptText) {
    const Json receipt = Json::TryParse(receiptText).value_or(Json());
    if (!receipt.Has("Payload")) return false;
    const std::string store = receipt["Store"].TextOr();
    // Google Play's payload is itself JSON inside a text, so it is parsed a second time; for the
    // stores below the name is enough.
    if (store == "GooglePlay") return Json::TryParse(receipt["Payload"].TextOr()).value_or(Json()).Has("json");
    return store == "AppleAppStore" || store == "AmazonApps" || store == "MacAppStore";
}

}  // namespace

void InappHelper::AtCreation() {
    if (Instance) return;
    Instance = this;
    LoadCatalogue();
}

void InappHelper::AtStart() {
    // A second instance has loaded no catalogue and must not start the store.
    if (Instance != this) return;
    Store::Get().StartServices("production", Bind(this, [this](bool started) {
                                   // When the services fail to start, initialized_ stays false and
                                   // BuyPackage refuses to sell.
                                   if (started) initIap();
                               }));
}

void InappHelper::initIap() {
    Log::Info("diror: IAP Start1");
    std::vector<platform::ProductDefinition> products;
    for (const auto& [id, product] : listCurr.listWithId) {
        Log::Info("diror: IAP Start1 sku=" + product->sku);
        // The store knows a product by its sku, not by the game's id; listWithSku leads back from
        // its answers.
        products.push_back({product->sku, product->typeInapp});
    }
    Log::Info("diror: IAP Start2");
    const auto logFailure = [](platform::StoreFailure reason) {
        Log::Error(Concat("diror: IAP OnInitializeFailed ", NameOf(reason)));
    };
    Store::Get().Initialize(std::move(products), {.initialized = Bind(this, &InappHelper::OnInitialized),
                                                  .initializeFailed = logFailure,
                                                  .purchased = Bind(this, &InappHelper::ProcessPurchase),
                                                  .purchaseFailed = Bind(this, &InappHelper::OnPurchaseFailed)});
    Log::Info("diror: IAP Start3");
}

void InappHelper::OnInitialized() {
    Log::Info("diror: IAP OnInitialized 1");
    countTryCheckFakeSub = 0;
    // The stored subscriptions must be in the list before the receipts below are taken; otherwise
    // a receipt takes the path for an unlisted subscription, which does not look for a renewal.
    _handleSub->checkStartSub();
    checkTime4FakeSub();
    // Set before the receipts are handled, because they can raise SubCallback, and a subscriber
    // asking for a price then gets the store's.
    initialized_ = true;

    bool receivedSubscription = false;
    // The |= runs TakeStoreProduct for each product; with || the rest would be skipped after the
    // first subscription.
    for (const Product& product : Store::Get().Products()) receivedSubscription |= TakeStoreProduct(product);
    if (!receivedSubscription) _handleSub->checkHandSub();
    // Comes last, when the receipts have settled which subscriptions run; any earlier, it could
    // bring back ads that a renewed one removes.
    _handleSub->checkHasSubContainRemoveAds();
}

bool InappHelper::TakeStoreProduct(const Product& product) {
    const std::shared_ptr<PkgObject> listed = ValueOr(listCurr.listWithSku, product.id);
    if (!product.availableToPurchase || !listed) return false;
    // The price text is kept under the sku itself as the key.
    if (listed->memPrice == 1) Settings::SetText(product.id, product.localizedPriceText);

    if (!product.HasReceipt()) {
        Log::Info(Concat("diror: IAP valid sku=", product.id, ", price=", product.localizedPrice));
        return false;
    }
    const auto info = CarriesSubscriptionInfo(product.receipt) ? Store::Get().Subscription(product.id) : std::nullopt;
    if (!info) {
        Log::Info("diror: IAP receipt without a subscription, sku=" + product.id);
        return false;
    }
    Log::Info(Format("diror: IAP subscription sku={0}, purchased={1}, expires={2}, expired={3}", product.id,
                     info->purchaseTimeMs, info->expiryTimeMs, info->isExpired));
    _handleSub->ReceiveSubscriptionProduct(*info, listed);
    return true;
}

bool InappHelper::BuyPackage(std::string_view skuid, std::string_view where, PurchaseHandler cb) {
    const PkgObject* listed = Listed(skuid);
    // An empty id is refused without a log entry, an unknown one with an error.
    if (!listed) return !skuid.empty() && Refuse(Concat("diror: IAP err ", skuid));
    const int64_t now = GameHelper::CurrentTimeMilisReal() / 1000;
    // A purchase begun at second 1000 blocks others up to second 2199. From 2200 on a new one may
    // start, and its callback replaces the one still waiting.
    if (CurrStatePurchase && now - tCurrPurchase < kPurchaseTimeoutSeconds) {
        return Refuse("diror: IAP err in pre processing");
    }

    // Logged ahead of the checks below, so clicks are counted even when the store cannot sell.
    LogProductEvent("IAP_click_", listed->sku);
    if (!IsInitialized()) return Refuse("diror: IAP BuyProductID FAIL. Not initialized.");
    const Product* product = InStore(skuid);
    if (!product || !product->availableToPurchase) {
        return Refuse(
            "diror: IAP BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
    }

    Log::Info("diror: IAP Purchasing product asychronously: " + product->id);
    // The outcome handlers use up these fields, so they are filled in before the store is asked.
    _callback = std::move(cb);
    buyWhere = where;
    tCurrPurchase = now;
    CurrStatePurchase = true;
    if (SDKManager::Instance) SDKManager::Instance->showWaitCommon();
    Store::Get().Purchase(listed->sku);
    // True means that the request went out; the outcome comes through the callback.
    return true;
}

bool InappHelper::BuySubscription(std::string_view skuid, std::string_view where, PurchaseHandler cb) {
    // hasSub looks at the list alone, so an entry that has ended but is still listed blocks the
    // purchase too, and without a log entry.
    return !_handleSub->hasSub(skuid) && BuyPackage(skuid, where, std::move(cb));
}

// What the store's record gives and what the buyer's screen grants are one write: the removal of ads, stored at once,
// must not reach the disk without the gems that come with it.
void InappHelper::ProcessPurchase(const Product& product) {
    // A named object, because a temporary would be destroyed at the end of this line; it has to
    // live past the callback.
    const Settings::Together purchase;
    // StartDayPack reads this date, so it is set before getRewardInapp runs.
    mPurchaseDate = DateTime::FromUnixMilliseconds(product.purchaseTimeMs);
    HideWaitOverlay();
    // The store may also deliver a purchase that BuyPackage did not start; such a one is granted
    // but not reported. The exchange stands first so that the flag is cleared on test devices too.
    if (std::exchange(CurrStatePurchase, false) && !SDKManager::isDeviceTest()) ReportPurchase(product, buyWhere);
    kHasPurchased.Set(true);
    getRewardInapp(product);
    CallOnce(_callback, PurchaseCallback{PurchaseCallback::kPurchased, product.id});
}

void InappHelper::OnPurchaseFailed(const Product& product, platform::PurchaseFailure reason) {
    Log::Info(Concat("diror: IAP OnPurchaseFailed sku=", product.storeSpecificId, ", reason=", NameOf(reason)));
    HideWaitOverlay();
    // As with a success, a failure that BuyPackage did not start is not counted.
    if (std::exchange(CurrStatePurchase, false)) LogProductEvent("IAP_fail_", product.id);
    CallOnce(_callback, PurchaseCallback{PurchaseCallback::kFailed, product.id});
}

void InappHelper::getRewardInapp(const Product& product) {
    const std::shared_ptr<PkgObject> listed = ValueOr(listCurr.listWithSku, product.id);
    // Without a catalogue entry nothing is applied here, yet ProcessPurchase still calls the
    // buyer's callback.
    if (!listed) return Log::Error("diror: IAP buy success but list not contain sku = " + product.id);

    if (listed->rcv.removeads > 0) AdsHelper::setRemoveAds(listed->rcv.removeads);
    if (listed->IsSubscription()) {
        _handleSub->onBuySubSuccess(listed);
    } else if (listed->periodSub > 0) {
        StartDayPack(*listed);
    }
}

bool InappHelper::isPurchase() { return kHasPurchased(); }

void InappHelper::RestorePurchases() {
    Log::Info("diror: IAP RestorePurchases Click ...");
    if (!IsInitialized()) return Log::Info("diror: IAP RestorePurchases FAIL. Not initialized.");
    if (!Store::Get().RestoresOnRequest()) {
        return Log::Info("diror: IAP RestorePurchases FAIL. Not supported on this platform. Current = " +
                         Store::Get().PlatformName());
    }
    Log::Info("diror: IAP RestorePurchases started ...");
    Store::Get().Restore(Bind(this, &InappHelper::OnRestored));
}

void InappHelper::OnRestored(bool restored) {
    for (const Product& product : Store::Get().Products()) {
        const std::shared_ptr<PkgObject> listed = ValueOr(listCurr.listWithSku, product.id);
        // After a failed restore the loop grants nothing.
        if (!restored || !product.HasReceipt() || !listed) continue;
        // A subscription keeps its receipt when it has run out.
        if (const auto info = Store::Get().Subscription(product.id); info && info->isExpired) continue;
        if (listed->rcv.removeads != 0) Settings::SetInt("RemoveAdsNew", 1);
        getRewardInapp(product);
    }
    Log::Info(Concat("diror: IAP RestorePurchases continuing: ", restored,
                     ". If no further messages, no purchases available to restore."));
}

void InappHelper::onclickPolicy() { GameHelper::gotoLink(AppConfig::urlPolicy()); }
