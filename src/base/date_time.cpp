/*
 * Converts between ticks counted from the start of year 1 and calendar fields, leaving the
 * calendar arithmetic to std::chrono. FromTicks guards the range: sums and conversions pass
 * through it, and a result outside the calendar throws. Shifts between zones go through Shifted,
 * which clamps beforehand and so does not throw. Only those shifts ask Clock for an offset; the
 * rest works on the reading alone.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "base/clock.h"

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kDaysInCalendar = 3'652'059;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr int64_t kLastTick = kDaysInCalendar * TimeSpan::kTicksPerDay - 1;

chrono::sys_days DayOf(int64_t ticks) {
    // Ticks in a DateTime are not negative, so the division drops the time of day and cannot round
    // up to a later day. Tick 0 gives day -719162, which is 1 January of year 1.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

chrono::year_month_day CalendarDayOf(int64_t ticks) { return DayOf(ticks); }

bool Within(int value, int first, int last) { return value >= first && value <= last; }

DateTime Shifted(DateTime date, TimeSpan offset, DateKind kind) {
    return DateTime::FromTicks(std::clamp<int64_t>(date.Ticks() + offset.ticks, 0, kLastTick), kind);
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
    // The comparison is negated so that NaN, which fails it, throws too. It must come before the
    // cast below, which is undefined for a double too large for the integer.
    if (!(std::abs(count) * static_cast<double>(ticksPerUnit) <= static_cast<double>(kLastTick))) {
        throw std::out_of_range("The time span is too long");
    }
    // Whole units are scaled apart from the fraction, because a double cannot hold every count of ticks.
    double whole = 0;
    // Both parts carry the sign of the count: -1.5 seconds splits into -1 and -0.5, and gives
    // -15,000,000 ticks.
    double fraction = std::modf(count, &whole);
    return {static_cast<int64_t>(whole) * ticksPerUnit + std::llround(fraction * static_cast<double>(ticksPerUnit))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind_(kind) {
    auto date = chrono::year(year) / month / day;
    // The ranges are tested apart from ok() because the chrono types hold small numbers, and an
    // int too large for them could turn into a valid value. ok() then refuses days such as 30
    // February.
    bool dayExists = Within(year, 1, kLastYear) && Within(month, 1, 12) && Within(day, 1, 31) && date.ok();
    if (!dayExists || !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        throw std::out_of_range("There is no such date");
    }
    ticks_ = kUnixEpochTicks + chrono::sys_days(date).time_since_epoch().count() * TimeSpan::kTicksPerDay +
             hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateKind kind) {
    if (ticks < 0 || ticks > kLastTick) throw std::out_of_range("The date lies outside the calendar");
    DateTime date;
    date.ticks_ = ticks;
    date.kind_ = kind;
    return date;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromTicks(kUnixEpochTicks, DateKind::Utc).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromTicks(kUnixEpochTicks, DateKind::Utc).AddMilliseconds(static_cast<double>(milliseconds));
}

// Division truncates toward zero, so half a second before 1970 gives 0, not -1.
int64_t DateTime::UnixSeconds() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }
int64_t DateTime::UnixMilliseconds() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond; }

int DateTime::Year() const { return static_cast<int>(CalendarDayOf(ticks_).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDayOf(ticks_).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDayOf(ticks_).day()); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
int DateTime::DayOfWeek() const { return chrono::weekday(DayOf(ticks_)).c_encoding(); }

DateTime DateTime::ToUtc() const {
    if (kind_ == DateKind::Utc) return *this;
    // The offset depends on the instant that we are looking for, so a first guess is refined once.
    DateTime guess = Shifted(*this, -Clock::UtcOffsetAt(*this), DateKind::Utc);
    // Only the offset comes from the guess; the shift starts again from the original reading.
    return Shifted(*this, -Clock::UtcOffsetAt(guess), DateKind::Utc);
}

DateTime DateTime::ToLocal() const {
    return kind_ == DateKind::Local ? *this : Shifted(*this, Clock::UtcOffsetAt(*this), DateKind::Local);
}
