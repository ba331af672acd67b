// The game server's wall clock: the instant its clock messages, chat lines,
// module scripts ($now, $today) and the world's kept times are told in. It is
// the system clock, or for the tests the system clock moved so that it read
// a given instant when the server started (`devserver game --clock-at S`).
// The sign-in's tickets keep to the system clock (session_key.h): the
// account server that signs them does not move its clock.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace devserver::wall_clock {

inline std::atomic<int64_t>& OffsetMs() {
    static std::atomic<int64_t> offset{0};
    return offset;
}

// From now on the clock reads unixSeconds and runs on from there.
inline void StartAt(int64_t unixSeconds) {
    const int64_t system =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    OffsetMs() = unixSeconds * 1000 - system;
}

inline int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
               .count() +
           OffsetMs().load();
}

inline int64_t NowSeconds() {
    const int64_t ms = NowMs();
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}

// The server's own timers (cooldowns, respawns, corpses, a script's waits,
// the guess of where a walk has taken a role) run on the steady clock, for
// the tests R times as fast from the server's start (`devserver game
// --clock-rate R`), as the clients' frame clocks run beside them (`client
// --clock-rate R`). Set before the server's threads start.
struct SteadyRate {
    double rate = 1;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
inline SteadyRate& TheSteadyRate() {
    static SteadyRate r;
    return r;
}
inline void RunSteadyAt(double rate) {
    TheSteadyRate().rate = rate > 0 ? rate : 1;
    TheSteadyRate().start = std::chrono::steady_clock::now();
}
// The timers' clock, in milliseconds.
inline int64_t SteadyMs() {
    const SteadyRate& r = TheSteadyRate();
    const auto now = std::chrono::steady_clock::now();
    if (r.rate == 1) return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const double real = std::chrono::duration<double, std::milli>(now - r.start).count();
    return std::chrono::duration_cast<std::chrono::milliseconds>(r.start.time_since_epoch()).count() +
           static_cast<int64_t>(real * r.rate);
}
// The milliseconds of the timers' clock that `ms` of real time take.
inline int64_t ScaledMs(int64_t ms) { return static_cast<int64_t>(double(ms) * TheSteadyRate().rate); }
// The real milliseconds to sleep for `ms` of the timers' clock (at least 1
// when `ms` is above 0).
inline int64_t RealMs(int64_t ms) {
    const double rate = TheSteadyRate().rate;
    if (rate == 1 || ms <= 0) return ms;
    return std::max<int64_t>(1, static_cast<int64_t>(double(ms) / rate));
}

// The start (00:00:00) of the day of the instant, in the server's zone.
inline int64_t DayStart(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return unixSeconds - unixSeconds % 86400;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// The day of the week of the instant in the server's zone: 0 Sunday, 1
// Monday ... 6 Saturday.
inline int Weekday(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return int(((unixSeconds / 86400) % 7 + 11) % 7);  // 1970-01-01 was a Thursday
    return local.tm_wday;
}

}  // namespace devserver::wall_clock
