#include "engine/io/ServerWait.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include <unistd.h>

namespace engine::ServerWait {

namespace {

using Clock = std::chrono::steady_clock;

struct State {
    std::mutex mutex;
    int open = 0;
    Clock::time_point since;
    Clock::duration total{};
};

// Never destroyed: a transfer may end on a worker thread during exit.
State& S() {
    static auto* s = new State;
    return *s;
}

// The process's start in seconds of the boot-time clock (field 22 of
// /proc/self/stat, in clock ticks); negative when it cannot be read.
double ProcessStartBootSeconds() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name (field 2) may hold spaces and parentheses: count
    // the fields from the last ')' on.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::size_t at = close + 1;
    for (int field = 3; field < 22; ++field) {
        at = stat.find(' ', at + 1);
        if (at == std::string::npos) return -1;
    }
    const long ticks = sysconf(_SC_CLK_TCK);
    try {
        return ticks > 0 ? double(std::stoull(stat.substr(at + 1))) / double(ticks) : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

const Clock::time_point kLoaded = Clock::now();

}  // namespace

double ProgramSeconds() {
    static const double start = ProcessStartBootSeconds();
    timespec now{};
    if (start >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - start;
    return std::chrono::duration<double>(Clock::now() - kLoaded).count();
}

void Begin() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.open++ == 0) s.since = Clock::now();
}

void End() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.open == 0) return;
    if (--s.open == 0) s.total += Clock::now() - s.since;
}

double Seconds() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    Clock::duration total = s.total;
    if (s.open > 0) total += Clock::now() - s.since;
    return std::chrono::duration<double>(total).count();
}

}  // namespace engine::ServerWait
