/*
 * Runs the login calendar: Refresh marks the days that are past, open or taken, and the two claim
 * methods hand out today's gift. Both end in ShowReward, which the plain claim reaches at once and
 * the double one by way of an ad. There the day is marked as claimed before the items are granted,
 * so a further claim finds nothing on offer.
 */
#include "game/village/rewards/ui_daily_gift.h"

#include "engine/ui/widgets/button.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/screen_actions.h"
#include "game/village/rewards/item_manager.h"

namespace {

// The claimed flag carries no day of its own, so it counts only for today's.
bool IsOnOffer(int day) { return day == DailyManager::totalDayLogin() && !DailyManager::isDailyGiftClaim(); }

}  // namespace

void UIDailyGift::SetupUI() {
    // The day is read at the click, not here, so a popup set up earlier still claims for the
    // current day.
    claim->clicked.Add(this, [this] { ClaimGift(DailyManager::totalDayLogin()); });
    claimX2->clicked.Add(this, [this] { ClaimDoubleGift(DailyManager::totalDayLogin()); });
    close->clicked.Add(this, &UIDailyGift::OnCloseClick);

    const bool isClaimed = DailyManager::isDailyGiftClaim();
    claim->object.SetActive(!isClaimed);
    claimX2->object.SetActive(!isClaimed);
    close->object.SetActive(isClaimed);
    SingletonPopup::SetupUI();
    // Escape presses the button on show, as a gift's Claim or the day's farewell. Set after the base has wired
    // `backBtn`, since each of these has its own handler.
    backBtn = isClaimed ? close : claim;
}

void UIDailyGift::OnShowFinish() {
    Refresh();
    SingletonPopup::OnShowFinish();
}

void UIDailyGift::Refresh() {
    const int today = DailyManager::totalDayLogin();
    for (int day = 1; const DayCell& cell : days) {
        // The last day is ticked off only on that day itself.
        const bool isPast = day < today && day < DailyManager::kCalendarDays;
        cell.dayBg->SetActive(IsOnOffer(day));
        // On day 3, cells 1 and 2 are ticked and 3 is highlighted; once claimed, 3 is ticked
        // instead.
        cell.doneObject->SetActive(isPast || (day == today && !IsOnOffer(day)));
        ++day;
    }
}

const ListRewardDaily* UIDailyGift::TodaysGift() const {
    const int today = DailyManager::totalDayLogin();
    // Day 1 reads entry 0. With seven gifts, day 8 gives null.
    return today >= 1 && today <= std::ssize(rewardData) ? &rewardData[today - 1] : nullptr;
}

void UIDailyGift::ClaimGift(int day) {
    if (IsOnOffer(day)) ShowReward(false);
}

void UIDailyGift::ClaimDoubleGift(int day) {
    if (!IsOnOffer(day)) return;
    // Without a gift there is nothing to double, so no ad is asked for and the day is just marked
    // as claimed.
    if (!TodaysGift()) return ShowReward(false);
    WatchAdFor(this, "daily_gift", [this] { ShowReward(true); });
}

void UIDailyGift::ShowReward(bool isX2) {
    const ListRewardDaily* gift = TodaysGift();
    const std::vector<ItemInfo> reward = gift ? gift->reward : std::vector<ItemInfo>();
    DailyManager::isDailyGiftClaim.Set(true);
    Hide();
    if (UIWellcome::Instance) UIWellcome::Instance->Refresh();
    if (!reward.empty()) ItemManager::Instance->ShowReward(reward, isX2, /*isShowX2=*/false);
}
