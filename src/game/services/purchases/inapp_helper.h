// Sells the catalogue's products through the store, one purchase at a time. It applies what a product does by itself
// (ad removal, a subscription, a day pack); the screen that sells goods grants them from its callback.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "game/services/purchases/pkg_object.h"
#include "game/services/purchases/purchase_callback.h"

class HandleSub;

// Products are named by the game's ids throughout, such as "removeads".
class InappHelper : public Component {
public:
    static inline Ref<InappHelper> Instance;
    // A reward of a subscription, or of a day pack, is due: the product, and the day of its period from 1.
    static inline Event<std::string, int> SubCallback;
    static inline Event<std::string, int> FakeSubDailyCallback;

    Ref<HandleSub> _handleSub;  // set by the scene

    OrderedMap<std::string, InappCountryOb> listAll;
    InappCountryOb listCurr;  // the player's country's

    // ---- Buying

    bool IsInitialized() const { return initialized_; }
    // False when the purchase is refused; the callback is then never called. `where` goes into the server's log.
    bool BuyPackage(std::string_view skuid, std::string_view where, PurchaseHandler cb);
    // Refuses a subscription that is already held.
    bool BuySubscription(std::string_view skuid, std::string_view where, PurchaseHandler cb);
    void RestorePurchases();
    // Whether anything was ever bought.
    static bool isPurchase();
    void getRewardInapp(const platform::Product& product);

    static void onclickPolicy();
    static void onclickTermsofuse() { onclickPolicy(); }

    // ---- Questions about a product. One that is not listed gives the empty text, 0, false or null.

    // The store's price text, and the catalogue's until the store has started.
    std::string getPrice(std::string_view skuid) const;
    std::string getCurrency(std::string_view skuid) const;
    double getDecimalPrice(std::string_view skuid) const;
    // The catalogue's "vip" number stands in for a price that the store has not told.
    double getPriceDecimal(std::string_view skuid) const;
    int getDayReward(std::string_view skuid) const;
    int GetPurchaseDate(std::string_view skuid) const;
    // True for anything but a running subscription.
    bool isExpireSub(std::string_view skuid) const;
    int getPointVip(std::string_view skuid) const;
    InappRcvObject* getReceiver(std::string_view skuid) const;
    int getMoneyRcv(std::string_view skuid, std::string_view key) const;
    int getItemRcv(std::string_view skuid, std::string_view key) const;
    const InappRcvItemsObject* getEquipmentRcv(std::string_view skuid, std::string_view key) const;
    bool getRemoveAllAds(std::string_view skuid) const;
    bool getRemoveAdsFull(std::string_view skuid) const;

    // The price texts, to and from a file in the data folder.
    void savePrice() const;
    void getMemPrice();

    // ---- Subscriptions and day packs

    // Raises SubCallback. Without a subscriber, it waits until the player can be shown the reward.
    void handleSub(std::string_view skuid, int day);
    static void handleFakeSub(std::string_view skuid, int day);
    // Grants the day packs' rewards of today, by the network's clock.
    void checkTime4FakeSub();
    void checkFakeSub();

private:
    struct Announcement {
        std::string skuid;
        int day = 0;
    };

    void AtCreation() override;
    void AtStart() override;

    void LoadCatalogue();
    bool UseCatalogue(std::string_view text);
    PkgObject* Listed(std::string_view skuid) const;
    template <class T>
    T ListedValue(std::string_view skuid, T PkgObject::*field) const {
        const PkgObject* listed = Listed(skuid);
        return listed ? listed->*field : T();
    }
    const platform::Product* InStore(std::string_view skuid) const;

    void initIap();
    void OnInitialized();
    // True for a subscription with a usable receipt.
    bool TakeStoreProduct(const platform::Product& product);
    void ProcessPurchase(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason);
    void OnRestored(bool restored);

    void StartDayPack(PkgObject& pack) const;
    void TakeNetworkTime(bool known, int64_t unixMilliseconds);
    Routine AnnounceHeldRewards();

    bool initialized_ = false;
    PurchaseHandler _callback;
    std::string buyWhere;
    bool CurrStatePurchase = false;  // a purchase that BuyPackage started is running
    int64_t tCurrPurchase = 0;       // since when, in seconds
    DateTime mPurchaseDate;
    int countTryCheckFakeSub = 0;
    std::deque<Announcement> heldRewards_;
};
