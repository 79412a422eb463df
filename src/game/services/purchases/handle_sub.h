// Keeps the books of the player's subscriptions, and has InappHelper announce each reward that falls due: one on the
// day of the purchase and one on each later day of the period. It looks at a purchase and when the store starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

struct PkgObject;
namespace platform {
struct SubscriptionInfo;
}

// One subscription, as it is stored. Times are seconds since 1970.
struct SubResultOb {
    enum Status { kEnded, kBought, kRunning };

    std::string skuId;  // the game's id of the product
    int statusSub = kEnded;
    int countRcv = 0;         // rewards granted in this period
    int64_t dayDailyRcv = 0;  // the last grant; 0 for none
    int64_t purchaseDate = 0;
    int64_t purchaseExpire = 0;
    std::shared_ptr<PkgObject> objInapp;

    explicit SubResultOb(std::shared_ptr<PkgObject> product);

    void saveData() const;
    // False when nothing usable is stored.
    bool loadData();
    void checkExpire();
};

class HandleSub : public Component {
public:
    static inline Ref<HandleSub> Instance;

    OrderedMap<std::string, SubResultOb> listSubs;

    // A subscription that ended in this launch is still held.
    bool hasSub(std::string_view skuid) const { return listSubs.contains(skuid); }
    bool isExpired(std::string_view skuid) const;
    // Whether a grant at that time was made before today.
    static bool isRcvSubOfDay(int64_t unixSeconds);

    // Loads the subscriptions that are running.
    void checkStartSub();
    void CheckHasSubscription() { checkStartSub(); }
    // Announces what is due.
    void checkHandSub();
    void handleFirstSub();
    void handleDailySub();
    void onBuySubSuccess(const std::shared_ptr<PkgObject>& product);
    // The store holds a receipt of this subscription.
    void ReceiveSubscriptionProduct(const platform::SubscriptionInfo& info, const std::shared_ptr<PkgObject>& product);
    // Brings the ads back when no running subscription removes them.
    void checkHasSubContainRemoveAds() const;

private:
    void AtCreation() override;
};
