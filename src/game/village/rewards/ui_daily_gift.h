// The login calendar: each of the first seven login days offers its gift once, plainly or doubled for an ad.
#pragma once

#include <array>
#include <vector>

#include "game/screens/item_info.h"
#include "game/startup/pages/base_popup.h"
#include "game/village/quests/daily_manager.h"

struct ListRewardDaily {
    std::vector<ItemInfo> reward;
};

class UIDailyGift : public SingletonPopup<UIDailyGift> {
public:
    struct DayCell {
        Ref<Object> dayBg;  // the highlight of today's gift
        Ref<Object> doneObject;
    };

    // Set by the template. Days are counted from 1, and stand at one less in these lists.
    Ref<ui::ButtonWidget> close, claim, claimX2;
    std::array<DayCell, DailyManager::kCalendarDays> days;
    std::vector<ListRewardDaily> rewardData;

    void Refresh() override;
    // These do nothing for another day than today, or when its gift has been claimed.
    void ClaimGift(int day);
    void ClaimDoubleGift(int day);

private:
    void SetupUI() override;
    void OnShowFinish() override;
    void ShowReward(bool isX2);
    // Null before the first login day and after the calendar's last.
    const ListRewardDaily* TodaysGift() const;
};
