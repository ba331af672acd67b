/*
 * Tells the current time and converts between Unix milliseconds and calendar fields. The overrides
 * share one mutex-guarded state, where a frozen time wins over a source and a source wins over the
 * system clock. The calendar maths is plain integer arithmetic in UTC; the local variants only
 * shift the moment by the zone offset before or after it.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

// The time overrides and fixedOffset are independent: going back to the system clock leaves a
// fixed zone in force.
struct ClockState {
    std::mutex mutex;
    std::optional<int64_t> fixedNow;
    std::function<int64_t()> source;
    std::optional<int> fixedOffset;
};

// Built on first use, so static initialisers elsewhere may already call the clock.
ClockState& ClockData() {
    static ClockState state;
    return state;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    int64_t era = Clock::FloorDiv(y, 400);
    int64_t yoe = y - era * 400;
    // Day within the March-based year: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5 = 306.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

int64_t Clock::NowUnixMs() {
    std::function<int64_t()> source;
    {
        ClockState& s = ClockData();
        std::lock_guard lock(s.mutex);
        if (s.fixedNow) return *s.fixedNow;
        source = s.source;
    }
    // Called after the lock is released, so a source may itself call Clock without deadlocking on
    // the mutex.
    if (source) return source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetNow(int64_t unixMs) {
    ClockState& s = ClockData();
    std::lock_guard lock(s.mutex);
    s.fixedNow = unixMs;
}

void Clock::Advance(int64_t ms) {
    ClockState& s = ClockData();
    std::lock_guard lock(s.mutex);
    if (s.fixedNow) *s.fixedNow += ms;
}

void Clock::SetSource(std::function<int64_t()> source) {
    ClockState& s = ClockData();
    std::lock_guard lock(s.mutex);
    // A frozen time left in place would hide the new source.
    s.fixedNow.reset();
    s.source = std::move(source);
}

void Clock::UseSystemClock() {
    ClockState& s = ClockData();
    std::lock_guard lock(s.mutex);
    s.fixedNow.reset();
    s.source = nullptr;
}

int Clock::LocalOffsetMinutes(int64_t unixMs) {
    {
        ClockState& s = ClockData();
        std::lock_guard lock(s.mutex);
        if (s.fixedOffset) return *s.fixedOffset;
    }
    // Rounds down before 1970 too: -1 ms belongs to second -1, not 0.
    std::time_t t = std::time_t(FloorDiv(unixMs, 1000));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return int(local.tm_gmtoff / 60);
}

void Clock::SetTimeZoneOffsetMinutes(int minutesEastOfUtc) {
    ClockState& s = ClockData();
    std::lock_guard lock(s.mutex);
    s.fixedOffset = minutesEastOfUtc;
}

void Clock::UseSystemTimeZone() {
    ClockState& s = ClockData();
    std::lock_guard lock(s.mutex);
    s.fixedOffset.reset();
}

DateTime Clock::Utc(int64_t unixMs) {
    // Flooring keeps msOfDay in 0..86399999: -1 ms is day -1 at 23:59:59.999.
    int64_t days = FloorDiv(unixMs, 86400000);
    int64_t msOfDay = unixMs - days * 86400000;
    DateTime t;
    t.hour = int(msOfDay / 3600000);
    t.minute = int(msOfDay / 60000 % 60);
    t.second = int(msOfDay / 1000 % 60);
    t.millisecond = int(msOfDay % 1000);
    // 1970-01-01 was a Thursday.
    t.dayOfWeek = int((days % 7 + 11) % 7);
    // Civil date from days (era-based, valid for the whole int64 range we use).
    int64_t z = days + 719468;
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March = 0; day 306 gives 10, which becomes January.
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
    t.year = int(y);
    t.month = int(m);
    t.day = int(d);
    static const int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    t.dayOfYear = kBefore[m - 1] + int(d) + (m > 2 && IsLeap(y) ? 1 : 0);
    return t;
}

int64_t Clock::FromUtc(const DateTime& t) {
    // Normalise the month first so that month 13 or 0 carry into the year.
    int64_t m0 = int64_t(t.month) - 1;
    // Month 13 gives m0 = 12, so January of the next year; month 0 gives -1, so December of the
    // year before.
    int64_t y = t.year + FloorDiv(m0, 12);
    int64_t m = m0 - FloorDiv(m0, 12) * 12 + 1;
    int64_t days = DaysFromCivil(y, m, 1) + (int64_t(t.day) - 1);
    return days * 86400000 + int64_t(t.hour) * 3600000 + int64_t(t.minute) * 60000 + int64_t(t.second) * 1000 +
           t.millisecond;
}

int64_t Clock::FromLocal(const DateTime& t) {
    int64_t asUtc = FromUtc(t);
    // The offset depends on the moment itself; two passes settle it across a zone change.
    int64_t guess = asUtc - int64_t(LocalOffsetMinutes(asUtc)) * 60000;
    // Say the offset goes from 60 to 120 at 01:00 UTC. Local 01:30 first reads 120 and guesses
    // 23:30, where the offset is 60, so the result is 00:30 UTC.
    return asUtc - int64_t(LocalOffsetMinutes(guess)) * 60000;
}

}  // namespace engine
