/*
 * Carries a subscription from its purchase or its store receipt to its last daily reward, and
 * stores the progress in the player's settings. checkStartSub fills listSubs from those settings
 * and has to run before the store's receipts are handed in, because ReceiveSubscriptionProduct
 * rebuilds the progress of whatever the list lacks. A purchase enters through onBuySubSuccess
 * instead. A purchase and an unexpired receipt both lead to checkHandSub, which compares local
 * calendar dates and announces what is due. The status goes from kBought to kRunning to kEnded,
 * while countRcv and dayDailyRcv decide whether today still pays.
 */
#include "game/services/purchases/handle_sub.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "game/ads/ads_helper.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/settings/player_prefs_base.h"
#include "game/startup/util/sdk_util.h"

namespace {

constexpr int64_t kSecondsInDay = 86'400;
// In countRcv: the store has reported the subscription as expired.
constexpr int kCountWhenExpired = 300;

int64_t Now() { return GameHelper::CurrentTimeMilisReal() / 1000; }

DateTime LocalDate(int64_t unixSeconds) { return SdkUtil::timeStamp2DateTime(unixSeconds).ToLocal().Date(); }

// Counts midnights in local time, not spans of 24 hours: from 23:50 to 00:10 is one day.
int DaysBetween(int64_t earlier, int64_t later) { return SdkUtil::SubDay(LocalDate(later), LocalDate(earlier)); }

void Announce(const SubResultOb& sub, int day) { InappHelper::Instance->handleSub(sub.skuId, day); }

// Fills in the progress of a subscription of which only the store's dates are known. If that purchase has been stored
// before, it goes on from there; otherwise, as after a reinstall, the days gone by count as granted.
void RebuildProgress(SubResultOb& sub) {
    const int daysGone = DaysBetween(sub.purchaseDate, Now());
    SubResultOb stored(sub.objInapp);
    const bool isKnown = stored.loadData() && stored.purchaseDate == sub.purchaseDate;
    // With a period of 30, bought ten days ago and unknown: countRcv becomes 10 and dayDailyRcv 0,
    // so handleDailySub grants today's reward as the 11th.
    sub.countRcv = isKnown ? stored.countRcv : daysGone;
    sub.dayDailyRcv = isKnown ? stored.dayDailyRcv : 0;

    if (sub.countRcv >= sub.objInapp->periodSub) {
        sub.statusSub = SubResultOb::kEnded;
    } else {
        sub.statusSub = daysGone == 0 ? SubResultOb::kBought : SubResultOb::kRunning;
    }
}

}  // namespace

SubResultOb::SubResultOb(std::shared_ptr<PkgObject> product)
    : skuId(product->id),
      dayDailyRcv(Now()),
      purchaseDate(Now()),
      purchaseExpire(Now()),
      objInapp(std::move(product)) {}

void SubResultOb::saveData() const {
    const std::string dates = Concat(purchaseDate, ",", purchaseExpire, ",", dayDailyRcv);
    auto& settings = PlayerPrefsBase::Instance();
    settings.setString(skuId + "_date", dates);
    settings.setInt(skuId + "_countRcv", countRcv);
    settings.setInt(skuId + "_status", statusSub);
    Log::Info(Format("diror: inapp HandleSub saveData {0} s={1}, c={2}, d={3}", skuId, statusSub, countRcv, dates));
}

bool SubResultOb::loadData() {
    auto& settings = PlayerPrefsBase::Instance();
    std::vector<int64_t> dates;
    for (const std::string& date : Split(settings.getString(skuId + "_date"), ',')) {
        dates.push_back(TryParseLong(date).value_or(-1));
    }
    // The size is tested first because std::ranges::min needs a range that is not empty. A part
    // that is no number became -1 and spoils the whole record; 0 is valid, as dayDailyRcv uses it
    // for none.
    if (dates.size() != 3 || std::ranges::min(dates) < 0) {
        *this = SubResultOb(objInapp);
        return false;
    }
    purchaseDate = dates[0];
    purchaseExpire = dates[1];
    dayDailyRcv = dates[2];
    statusSub = settings.getInt(skuId + "_status");
    countRcv = settings.getInt(skuId + "_countRcv");
    // A record past its end still counts as loaded, so callers have to look at the status too.
    checkExpire();
    return true;
}

void SubResultOb::checkExpire() {
    if (Now() < purchaseExpire) return;
    statusSub = kEnded;
    saveData();
}

void HandleSub::AtCreation() {
    if (!Instance) Instance = this;
}

bool HandleSub::isExpired(std::string_view skuid) const {
    const SubResultOb* sub = FindIn(listSubs, skuid);
    return !sub || sub->statusSub == SubResultOb::kEnded || Now() >= sub->purchaseExpire;
}

// A time of 0 falls in 1970 and so passes; a time later than today, after the clock was set back,
// does not.
bool HandleSub::isRcvSubOfDay(int64_t unixSeconds) { return LocalDate(unixSeconds) < LocalDate(Now()); }

void HandleSub::checkStartSub() {
    listSubs.clear();
    for (const auto& [id, product] : InappHelper::Instance->listCurr.listWithId) {
        if (!product->IsSubscription()) continue;
        SubResultOb sub(product);
        if (sub.loadData() && sub.statusSub > SubResultOb::kEnded) listSubs.try_emplace(id, sub);
    }
}

void HandleSub::checkHandSub() {
    handleFirstSub();
    handleDailySub();
}

void HandleSub::handleFirstSub() {
    for (auto& [id, sub] : listSubs) {
        if (sub.statusSub != SubResultOb::kBought) continue;
        sub.statusSub = SubResultOb::kRunning;
        if (sub.countRcv == 0) {
            sub.countRcv = 1;
            sub.dayDailyRcv = Now();
            Announce(sub, 1);
        }
        sub.saveData();
    }
}

// Days that were missed are not made up for.
void HandleSub::handleDailySub() {
    for (auto& [id, sub] : listSubs) {
        const int period = sub.objInapp->periodSub;
        const bool hasRewardsLeft = sub.statusSub > SubResultOb::kEnded && sub.countRcv >= 0 && sub.countRcv < period;
        if (!hasRewardsLeft || !isRcvSubOfDay(sub.dayDailyRcv)) continue;
        sub.dayDailyRcv = Now();
        if (++sub.countRcv >= period) sub.statusSub = SubResultOb::kEnded;
        sub.saveData();
        // The day comes from the calendar and the count from the grants: bought on the 1st and
        // next opened on the 5th, countRcv is 2 but day 5 is announced.
        Announce(sub, DaysBetween(sub.purchaseDate, sub.dayDailyRcv) + 1);
    }
}

void HandleSub::onBuySubSuccess(const std::shared_ptr<PkgObject>& product) {
    // Restoring purchases comes through here too; a subscription still running must keep its
    // progress.
    if (!isExpired(product->id)) return;
    SubResultOb& sub = listSubs.try_emplace(product->id, product).first->second;
    sub.statusSub = SubResultOb::kBought;
    sub.countRcv = 0;
    sub.dayDailyRcv = 0;
    sub.purchaseDate = Now();
    sub.purchaseExpire = sub.purchaseDate + product->periodSub * kSecondsInDay;
    Log::Info("diror: inapp HandleSub onBuySubSuccess " + product->id);
    sub.saveData();
    checkHandSub();
}

void HandleSub::ReceiveSubscriptionProduct(const platform::SubscriptionInfo& info,
                                           const std::shared_ptr<PkgObject>& product) {
    const auto [entry, isNew] = listSubs.try_emplace(product->id, product);
    SubResultOb& sub = entry->second;
    sub.purchaseDate = info.purchaseTimeMs / 1000;
    sub.purchaseExpire = info.expiryTimeMs / 1000;

    if (info.isExpired) {
        sub.statusSub = SubResultOb::kEnded;
        sub.countRcv = kCountWhenExpired;
        sub.saveData();
        // The ended record is stored first, since erasing the entry leaves sub dangling.
        listSubs.erase(entry);
        return;
    }

    if (isNew) {
        RebuildProgress(sub);
    } else if (DaysBetween(sub.dayDailyRcv, sub.purchaseExpire) > product->periodSub) {
        // The store has renewed it since the last grant.
        sub.statusSub = SubResultOb::kRunning;
        sub.countRcv = 0;
    }
    sub.saveData();
    checkHandSub();
}

void HandleSub::checkHasSubContainRemoveAds() const {
    for (const auto& [id, sub] : listSubs) {
        const bool removesAds = sub.objInapp->rcv.removeads & InappRcvObject::kRemovesAdsWhileSubscribed;
        if (removesAds && sub.statusSub > SubResultOb::kEnded) return;
    }
    AdsHelper::resetAdsSub();
}
