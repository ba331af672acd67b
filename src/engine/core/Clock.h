// The wall clock and the local time zone, both injectable so that tests and
// the deterministic frame driver see fixed dates.
//
// Clock::NowUnixMs() is the system clock unless a fixed time or a source was
// set. The zone offset is the system's local offset unless a fixed offset
// (minutes east of UTC, e.g. 480 for UTC+8) was set. Thread-safe.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// A moment broken down into calendar fields.
struct DateTime {
    int year = 1970;
    int month = 1;        // 1..12
    int day = 1;          // 1..31
    int hour = 0;         // 0..23
    int minute = 0;       // 0..59
    int second = 0;       // 0..59
    int millisecond = 0;  // 0..999
    int dayOfWeek = 4;    // 0 = Sunday .. 6 = Saturday
    int dayOfYear = 1;    // 1..366
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
public:
    static int64_t NowUnixMs();
    static int64_t NowUnixSeconds() { return FloorDiv(NowUnixMs(), 1000); }

    // Test overrides. SetNow freezes the clock; Advance moves a frozen clock.
    static void SetNow(int64_t unixMs);
    static void Advance(int64_t ms);
    static void SetSource(std::function<int64_t()> source);
    static void UseSystemClock();

    // Offset of local time from UTC in minutes at the given moment.
    static int LocalOffsetMinutes(int64_t unixMs);
    static int LocalOffsetMinutes() { return LocalOffsetMinutes(NowUnixMs()); }
    static void SetTimeZoneOffsetMinutes(int minutesEastOfUtc);
    static void UseSystemTimeZone();

    static DateTime Utc(int64_t unixMs);
    static DateTime Local(int64_t unixMs) { return Utc(unixMs + int64_t(LocalOffsetMinutes(unixMs)) * 60000); }
    static DateTime LocalNow() { return Local(NowUnixMs()); }
    // Unix milliseconds of a UTC / local calendar time (dayOfWeek and dayOfYear
    // are ignored; out-of-range fields carry over, e.g. hour 25).
    static int64_t FromUtc(const DateTime& t);
    static int64_t FromLocal(const DateTime& t);

    static constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
};

}  // namespace engine
