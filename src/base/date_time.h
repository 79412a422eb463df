// Dates and spans of time, both counted in ticks of 100 ns. The current time comes from base/clock.h.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    // These throw std::out_of_range for a span far longer than the calendar.
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

    // The fields of "days, hours:minutes:seconds", all negative in a negative span.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateKind { Unspecified, Utc, Local };

// A reading of a wall clock, from year 1 (the default) to year 9999; a date outside throws std::out_of_range.
// Comparison, subtraction and Unix times use the reading as it is, whatever its kind.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);
    static DateTime FromTicks(int64_t ticks, DateKind kind = DateKind::Unspecified);
    // These give UTC.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    int64_t Ticks() const { return ticks_; }
    DateKind Kind() const { return kind_; }
    int64_t UnixSeconds() const;
    int64_t UnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    // From 1.
    int DayOfYear() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {ticks_ % TimeSpan::kTicksPerDay}; }
    // The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    DateTime WithKind(DateKind kind) const { return FromTicks(ticks_, kind); }
    // An unspecified reading is taken to be of the other kind. Both stop at the ends of the calendar.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.ticks, kind_); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
    bool operator==(DateTime other) const { return ticks_ == other.ticks_; }
    auto operator<=>(DateTime other) const { return ticks_ <=> other.ticks_; }

private:
    int64_t ticks_ = 0;
    DateKind kind_ = DateKind::Unspecified;
};

// Patterns know yyyy, MM, MMM (Jan), dd, ddd (Mon), HH, hh, mm, ss, tt (AM or PM) and 'quoted text'.
inline constexpr std::string_view kDefaultDatePattern = "MM/dd/yyyy HH:mm:ss";
inline constexpr std::string_view kHttpDatePattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

std::string ToText(DateTime date, std::string_view pattern = kDefaultDatePattern);
// A countdown's "HH:mm:ss": the span's hours, minutes and seconds, two digits each. Whole days are left out.
std::string ToClockText(TimeSpan span);
// The result's kind is unspecified.
std::optional<DateTime> TryParseDate(std::string_view text, std::string_view pattern = kDefaultDatePattern);

// ISO 8601: "2024-03-09T18:30:00.25", then "Z" for UTC or the offset ("+02:00") for local time.
std::string ToIsoText(DateTime date);
// Also takes a bare day. A text with an offset comes back as local time.
std::optional<DateTime> TryParseIsoDate(std::string_view text);
