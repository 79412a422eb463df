/*
 * Checks dates, their text forms and the replaceable clock. The clock and its UTC offset are
 * shared by the whole program, so the fixture sets a fixed offset of two hours before each test
 * and resets it afterwards. Conversions between local time and UTC below rest on that offset,
 * except in the last test, which uses the machine's rules.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "base/clock.h"

namespace {

class Dates : public testing::Test {
    void SetUp() override { Clock::SetUtcOffset(TimeSpan::FromHours(2)); }
    void TearDown() override { Clock::Reset(); }
};

TEST_F(Dates, KnowsTheCalendar) {
    // Ticks are 100 nanoseconds counted from the first day of year 1: 719162 days of 864000000000.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(1, 1, 1), DateTime());
    EXPECT_EQ(DateTime().DayOfWeek(), 1);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // 2100 is divisible by 100 but not by 400, so February has 28 days.
    EXPECT_EQ(DateTime(2100, 2, 28, 23).AddHours(1), DateTime(2100, 3, 1));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1700000000123).UnixMilliseconds(), 1700000000123);

    TimeSpan span = DateTime(2024, 3, 1, 2, 3, 4) - DateTime(2024, 2, 28);
    // 2024 is a leap year, so the 29th lies between the two dates and makes two days.
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(2, 2, 3, 4));

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
    // Two hours earlier would lie before the first date, so the result stays at the first date
    // instead of throwing.
    EXPECT_EQ(DateTime().ToUtc(), DateTime());
}

TEST_F(Dates, WritesAndReadsPatterns) {
    // On a 12-hour clock the hour after midnight is 12 AM, and below, the hour after noon is 12
    // PM.
    EXPECT_EQ(ToText(DateTime(2024, 3, 9, 0, 5), "dd/MM/yyyy hh:mm tt"), "09/03/2024 12:05 AM");
    EXPECT_EQ(TryParseDate("09/03/2024 12:05 PM", "dd/MM/yyyy hh:mm tt"), DateTime(2024, 3, 9, 12, 5));
    EXPECT_EQ(TryParseDate(ToText(DateTime(2024, 3, 9, 18, 30, 1))), DateTime(2024, 3, 9, 18, 30, 1));

    constexpr const char* kHeader = "Tue, 15 Nov 1994 08:12:31 GMT";
    EXPECT_EQ(TryParseDate(kHeader, kHttpDatePattern).value().UnixSeconds(), 784887151);
    EXPECT_EQ(ToText(DateTime::FromUnixSeconds(784887151), kHttpDatePattern), kHeader);

    // Whole days are dropped, so the three days do not show.
    EXPECT_EQ(ToClockText(TimeSpan::FromSeconds(3 * 86400 + 5 * 3600 + 7 * 60 + 9)), "05:07:09");
    EXPECT_EQ(ToClockText(TimeSpan()), "00:00:00");

    // A day that does not exist, missing seconds, a trailing space and a sign are refused.
    for (const char* bad :
         {"", "02/30/2024 00:00:00", "03/09/2024 18:30", "03/09/2024 18:30:01 ", "+3/09/2024 18:30:01"}) {
        EXPECT_EQ(TryParseDate(bad), std::nullopt) << bad;
    }
}

TEST_F(Dates, IsoTextKeepsTheKind) {
    DateTime evening(2024, 3, 9, 18, 30);
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime(), "0001-01-01T00:00:00"},
        {DateTime(9999, 12, 31, 23, 59, 59) + TimeSpan{9999999}, "9999-12-31T23:59:59.9999999"},
        {evening.AddMilliseconds(50).WithKind(DateKind::Utc), "2024-03-09T18:30:00.05Z"},
        {evening.WithKind(DateKind::Local), "2024-03-09T18:30:00+02:00"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(ToIsoText(date), text);
        EXPECT_EQ(TryParseIsoDate(text), date);
        // The suffix carries the kind: none, Z or an offset. It is compared on its own, besides
        // the time.
        EXPECT_EQ(TryParseIsoDate(text).value().Kind(), date.Kind());
    }
    // 23:00 at -03:30 is 02:30 UTC on the next day, and 04:30 at the fixture's offset.
    EXPECT_EQ(ToIsoText(TryParseIsoDate("2024-03-09T23:00:00-03:30").value()), "2024-03-10T04:30:00+02:00");
    EXPECT_EQ(TryParseIsoDate("0001-01-01T00:00:00+02:00"), DateTime());
    EXPECT_EQ(TryParseIsoDate("2024-03-09T18:30:00."), std::nullopt);
    EXPECT_EQ(TryParseIsoDate("2024-03-09T18:30:00 02:00"), std::nullopt);
}

TEST_F(Dates, AReplacedClockMovesOnlyWhenTold) {
    // The frozen time is UTC. With two hours added it is one second before local midnight, so the
    // step below changes the local day but not the UTC day.
    Clock::Freeze(DateTime(2024, 3, 9, 21, 59, 59));
    EXPECT_EQ(Clock::Today(), DateTime(2024, 3, 9));
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 9, 22));
    EXPECT_EQ(Clock::Today(), DateTime(2024, 3, 10));

    Clock::Reset();
    EXPECT_NEAR(Clock::UnixSeconds(), std::time(nullptr), 5);
}

TEST_F(Dates, FollowsTheMachinesSummerTime) {
    // Removes the fixture's fixed offset, which would otherwise hide the machine's time zone.
    Clock::Reset();
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read the changed variable; the same holds after it is removed below.
    tzset();
    // Clocks go from 2:00 to 3:00 on this day, at 07:00 UTC. Half an hour before, it is 1:30 at
    // -05:00, and half an hour after, 3:30 at -04:00.
    EXPECT_EQ(ToIsoText(DateTime(2024, 3, 10, 6, 30).ToLocal()), "2024-03-10T01:30:00-05:00");
    EXPECT_EQ(ToIsoText(DateTime(2024, 3, 10, 7, 30).ToLocal()), "2024-03-10T03:30:00-04:00");
    EXPECT_EQ(DateTime(2024, 3, 10, 3, 30).ToUtc(), DateTime(2024, 3, 10, 7, 30));
    unsetenv("TZ");
    tzset();
}

}  // namespace
