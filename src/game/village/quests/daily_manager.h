// Counts the days on which the player has come, and starts the quests of each new day and week. Days are those of UTC,
// weeks begin on Monday, and times are Unix milliseconds.
#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "game/startup/settings/stored_setting.h"

struct DailyManager {
    static constexpr int oneMonthCycle = 28;
    // The login calendar runs once, over the first so many login days.
    static constexpr int kCalendarDays = 7;

    // Until the menu has announced the first login day.
    static constexpr StoredSwitch firstLogin{"first_login", true, StoredIn::Scrambled};
    static constexpr StoredInt totalDayLogin{"total_day_login"};
    static constexpr StoredSwitch isDailyGiftClaim{"daily_gift_claim"};

    // Whether this call has counted a new day.
    static bool CheckNewDay();

    static bool IsNewDay();
    static bool IsNewWeek();
    static bool IsNewMonth() { return GetIndexDayInMonth() >= oneMonthCycle; }
    static void SetNewDay();
    static void SetNewWeek();
    static void SetNewMonth();
    // Whole days since the 28-day cycle began.
    static int GetIndexDayInMonth();

    // 0 is Sunday.
    static int GetWeekDays(int64_t ms) { return MillisecondToDateTime(ms).DayOfWeek(); }
    // The same time of day, on the latest weekday `startOfWeek`.
    static int64_t StartOfWeek(int64_t ms, int startOfWeek);
    static DateTime MillisecondToDateTime(int64_t ms) { return DateTime::FromUnixMilliseconds(ms); }
};
