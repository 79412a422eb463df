// The game's one wall clock and time zone. Both are the machine's until a test or a script replaces them.
// Usable from any thread.
#pragma once

#include <cstdint>
#include <optional>

#include "base/date_time.h"

class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    // The last local midnight.
    static DateTime Today() { return Now().Date(); }
    static int64_t UnixSeconds() { return UtcNow().UnixSeconds(); }
    static int64_t UnixMilliseconds() { return UtcNow().UnixMilliseconds(); }

    // Local time minus UTC.
    static TimeSpan UtcOffset() { return UtcOffsetAt(UtcNow()); }
    static TimeSpan UtcOffsetAt(DateTime utc);

    // Stops the clock at an instant (UTC unless its kind is local); from then on only Advance moves it.
    static void Freeze(DateTime instant);
    // Moves the clock, frozen or running.
    static void Advance(TimeSpan span);
    // A zone without summer time, or the machine's.
    static void SetUtcOffset(std::optional<TimeSpan> offset);
    // Back to the machine's clock and zone.
    static void Reset();
};
