/*
 * Compares stored login times with the current UTC day and starts whatever is due. CheckNewDay
 * drives the rest: on a new day it moves the stamps on, reopens the daily gift, resets quests and
 * saves them; a repeated call that day returns false.
 */
#include "game/village/quests/daily_manager.h"

#include "base/clock.h"
#include "game/startup/settings/stored_time.h"
#include "game/village/quests/quest_manager.h"

namespace {

constexpr int kDaysPerWeek = 7, kMonday = 1;
constexpr int64_t kDay = 86'400'000;

constexpr StoredTime lastDayLogin{"last_day_login"};
constexpr StoredTime lastWeekLogin{"last_week_login"};
constexpr StoredTime lastMonthLogin{"last_month_login"};

int64_t Midnight(int64_t ms) { return ms / kDay * kDay; }
int64_t Today() { return Midnight(Clock::UnixMilliseconds()); }
int64_t Monday(int64_t ms) { return DailyManager::StartOfWeek(Midnight(ms), kMonday); }

}  // namespace

bool DailyManager::CheckNewDay() {
    if (!IsNewDay()) return false;
    // From index 28 on, a new cycle starts today, which brings the index back to 0.
    if (IsNewMonth()) SetNewMonth();
    SetNewDay();
    isDailyGiftClaim.Set(false);

    QuestManager& quests = *QuestManager::Instance;
    quests.ResetDailyAllQuestProgress();
    quests.AddAchievementProgress(AchievementType::Login, 1);
    if (IsNewWeek()) {
        SetNewWeek();
        quests.ResetAllWeeklyQuestProgress();
    }
    quests.SaveData();
    return true;
}

bool DailyManager::IsNewDay() { return Today() != Midnight(lastDayLogin()); }

bool DailyManager::IsNewWeek() { return Monday(Today()) > Monday(lastWeekLogin()); }

void DailyManager::SetNewDay() {
    totalDayLogin.Set(totalDayLogin() + 1);
    lastDayLogin.Set(Clock::UnixMilliseconds());
}

void DailyManager::SetNewWeek() { lastWeekLogin.Set(Monday(Today())); }

void DailyManager::SetNewMonth() { lastMonthLogin.Set(Today()); }

int DailyManager::GetIndexDayInMonth() { return static_cast<int>((Today() - lastMonthLogin()) / kDay); }

// With weeks from Monday (1), a Wednesday (3) goes back (3 - 1 + 7) % 7 = 2 days and a Sunday (0)
// goes back 6. Adding 7 keeps the remainder from turning negative.
int64_t DailyManager::StartOfWeek(int64_t ms, int startOfWeek) {
    return ms - (GetWeekDays(ms) - startOfWeek + kDaysPerWeek) % kDaysPerWeek * kDay;
}
