// The game server's wall clock: the instant its clock messages, chat lines,
// module scripts ($now, $today) and the world's kept times are told in. It is
// the system clock, or for the tests the system clock moved so that it read
// a given instant when the server started (`devserver game --clock-at S`).
// The sign-in's tickets keep to the system clock (session_key.h): the
// account server that signs them does not move its clock.
#pragma once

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
