/*
 * Tells the time and the zone's offset, taking each from the machine unless a replacement is set.
 * The replacements share one struct and one mutex, which every function of the class defined here
 * holds while it touches them. Advances add up on top of either the frozen or the running time.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace {

struct Replacement {
    std::optional<DateTime> frozenAt;
    TimeSpan advance;
    std::optional<TimeSpan> utcOffset;
};

std::mutex mutex;
Replacement replacement;

DateTime MachineTime() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0) + TimeSpan{sinceEpoch.count()};
}

// Takes the instant because the offset can change with the season. Callers already hold the mutex,
// so this must not lock it.
TimeSpan MachineOffsetAt(DateTime utc) {
    std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Whole minutes, as dates are written: zones of past centuries have odd seconds.
    return {local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute};
}

}  // namespace

DateTime Clock::UtcNow() {
    std::scoped_lock lock(mutex);
    return (replacement.frozenAt ? *replacement.frozenAt : MachineTime()) + replacement.advance;
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    std::scoped_lock lock(mutex);
    return replacement.utcOffset ? *replacement.utcOffset : MachineOffsetAt(utc);
}

void Clock::Freeze(DateTime instant) {
    // Done ahead of the lock: should the conversion ask this clock for the offset, a second lock
    // by the same thread would deadlock.
    DateTime utc = instant.Kind() == DateKind::Local ? instant.ToUtc() : instant.WithKind(DateKind::Utc);
    std::scoped_lock lock(mutex);
    replacement.frozenAt = utc;
    // Drops earlier advances, so that the clock reads exactly the given instant.
    replacement.advance = {};
}

void Clock::Advance(TimeSpan span) {
    std::scoped_lock lock(mutex);
    replacement.advance = replacement.advance + span;
}

void Clock::SetUtcOffset(std::optional<TimeSpan> offset) {
    std::scoped_lock lock(mutex);
    replacement.utcOffset = offset;
}

void Clock::Reset() {
    std::scoped_lock lock(mutex);
    replacement = {};
}
