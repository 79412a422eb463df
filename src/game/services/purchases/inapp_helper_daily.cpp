// Announcing daily rewards, and the books of day packs: one-off purchases that pay on each day of their period.

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/services/day_number.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/services/purchases/inapp_util.h"
#include "game/sharing/web/api_manager.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/pages/screen_manager.h"
#include "game/startup/session/sdk_manager.h"

namespace {

constexpr int kNetworkTimeAttempts = 4;
constexpr float kNetworkTimeRetrySeconds = 60;
constexpr int64_t kMillisecondsInMinute = 60'000;
// A screen opens its own popups, such as the daily gift, just after it comes up.
constexpr float kSettleSeconds = 0.5f;

bool RewardWouldBeSeen() {
    if (!InappHelper::SubCallback.HasSubscribers() || PopupManager::HasPopup()) return false;
    if (ApplicationManager::Instance && ApplicationManager::Instance->IsLoading()) return false;
    const Ref<BaseScreen> screen = ScreenManager::Instance().currentScreen;
    return (screen.As<UIWellcome>() || screen.As<UIInGame>()) && screen->object.IsActive();
}

bool IsRunningDayPack(const PkgObject& product) {
    // dayPurchased doubles as the mark of a running pack; AdvanceDayPack sets it to 0 at the end
    // of the period.
    return product.typeInapp == platform::ProductType::Consumable && product.periodSub > 0 && product.dayPurchased > 0;
}

void AdvanceDayPack(PkgObject& pack, int today) {
    const std::string line = Format("diror: IAP checkFakeSub pack:{0} daybuy={1} ", pack.id, pack.dayPurchased);
    // A pack of 7 days bought on day 100 pays its last reward on day 106, where the difference is
    // 6, and ends on day 107.
    if (today - pack.dayPurchased >= pack.periodSub) {
        Log::Info(line + "out of date");
        pack.dayPurchased = 0;
        return InappUtil::SaveDayPack(pack);
    }
    // The comparison also covers a day number lower than that of the last grant, so a clock that
    // went back pays nothing twice.
    if (pack.dayRcvFakeSub >= today) return Log::Info(Concat(line, "dayrcv=", pack.dayRcvFakeSub, " has rcv"));

    Log::Info(Concat(line, "rcv day=", today));
    // Stored before the event is raised, so the day is already on record when a subscriber runs.
    pack.dayRcvFakeSub = today;
    ++pack.countRcvDaily;
    InappUtil::SaveDayPack(pack);
    InappHelper::handleFakeSub(pack.id, today - pack.dayPurchased + 1);
}

}  // namespace

// The store usually starts seconds before the main scene subscribes.
void InappHelper::handleSub(std::string_view skuid, int day) {
    if (SubCallback.HasSubscribers()) return SubCallback.Raise(std::string(skuid), day);
    heldRewards_.push_back({std::string(skuid), day});
    // A length of 1 means that the queue was empty and no routine is working on it; a second
    // routine would raise the same rewards.
    if (heldRewards_.size() == 1) Start(AnnounceHeldRewards());
}

Routine InappHelper::AnnounceHeldRewards() {
    while (!heldRewards_.empty()) {
        co_await Until(RewardWouldBeSeen);
        co_await Seconds(kSettleSeconds);
        // A popup may have opened during the pause; then the wait begins anew with the reward
        // still in the queue.
        if (!RewardWouldBeSeen()) continue;
        SubCallback.Raise(heldRewards_.front().skuid, heldRewards_.front().day);
        heldRewards_.pop_front();
    }
}

void InappHelper::handleFakeSub(std::string_view skuid, int day) {
    FakeSubDailyCallback.Raise(std::string(skuid), day);
}

void InappHelper::StartDayPack(PkgObject& pack) const {
    pack.countRcvDaily = 1;
    // The day of purchase is entered as granted, since day 1 is announced below; AdvanceDayPack
    // therefore starts to pay on the next day.
    pack.dayPurchased = pack.dayRcvFakeSub = DayNumber(mPurchaseDate);
    InappUtil::SaveDayPack(pack);
    Log::Info(Format("diror: IAP getRewardInapp day buy={0} daycount={1}", mPurchaseDate, pack.dayPurchased));
    handleFakeSub(pack.id, 1);
}

void InappHelper::checkTime4FakeSub() {
    Log::Info("diror: IAP checkTime4FakeSub");
    ++countTryCheckFakeSub;
    const auto isRunning = [](const auto& entry) { return IsRunningDayPack(*entry.second); };
    // Without a running pack the network is not asked for the time.
    if (std::none_of(listCurr.listWithId.begin(), listCurr.listWithId.end(), isRunning)) return;
    if (SDKManager::Instance->timeOnline > 0) return checkFakeSub();
    ApiManager::Instance->getTimeOnline(Bind(this, &InappHelper::TakeNetworkTime));
}

void InappHelper::TakeNetworkTime(bool known, int64_t unixMilliseconds) {
    if (known) {
        // Kept in whole minutes, which checkFakeSub multiplies back; the device's own time at that
        // moment is noted beside it.
        SDKManager::Instance->timeOnline = unixMilliseconds / kMillisecondsInMinute;
        SDKManager::Instance->timeWhenGetOnline = GameHelper::CurrentTimeMilisReal() / kMillisecondsInMinute;
        checkFakeSub();
    } else if (countTryCheckFakeSub < kNetworkTimeAttempts) {
        // Failures of attempts 1 to 3 lead here, so the fourth attempt, at least three minutes
        // after the first, is the last. OnInitialized starts the count again.
        After(kNetworkTimeRetrySeconds, [this] { checkTime4FakeSub(); });
    }
}

void InappHelper::checkFakeSub() {
    const DateTime now = DateTime::FromUnixMilliseconds(SDKManager::Instance->timeOnline * kMillisecondsInMinute);
    Log::Info(Format("diror: IAP checkFakeSub curr day={0}:{1}", now, DayNumber(now)));
    for (const auto& [id, product] : listCurr.listWithId) {
        if (IsRunningDayPack(*product)) AdvanceDayPack(*product, DayNumber(now));
    }
}
