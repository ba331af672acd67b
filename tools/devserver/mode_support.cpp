/*
 * Number parsing for options, the bad-option report, the loopback address text, stopping on a
 * signal and the role-name check. Stopping takes two calls in order: BlockStopSignals before any
 * other thread starts, since threads inherit the signal mask, then WaitForStop, which collects the
 * pending SIGINT or SIGTERM synchronously. No state is kept between calls.
 */
#include "mode_support.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include <signal.h>
#include <time.h>

#include "boot/login/LoginNames.h"

namespace devserver {

namespace {

namespace names = boot::login;

// UTF-16 code units of a UTF-8 text, and whether every character keeps the
// role-name rule (a malformed sequence breaks it).
bool CheckRoleName(const std::string& s, size_t& units) {
    units = 0;
    bool ok = true;
    // A malformed sequence returns at once with units incomplete; a disallowed character only
    // clears ok, so counting goes on. Example: E6 B5 8B gives n = 3, cp = 6, then 0x1B5, then
    // 0x6D4B, one unit.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        units += cp >= 0x10000 ? 2 : 1;
        if (!names::IsRoleNameChar(cp)) ok = false;
        i += static_cast<size_t>(n);
    }
    return ok;
}

sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}
}  // namespace

bool ParseInt(const std::string& s, int64_t& out) {
    // Without this test an empty text would pass as 0, because strtoll stops right at the
    // terminator.
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

// On success i rests on the value, so the caller's own increment passes it. A number out of range
// returns false but has already overwritten out.
bool NumberOption(const std::vector<std::string>& args, size_t& i, int64_t lo, int64_t hi, int64_t& out) {
    if (i + 1 >= args.size() || !ParseInt(args[i + 1], out) || out < lo || out > hi) return false;
    ++i;
    return true;
}

int BadOptions(const std::string& mode, const std::string& why, const std::string& usage) {
    std::cerr << "devserver " << mode << ": " << why << " (usage: " << usage << ")" << std::endl;
    return 2;
}

std::string LoopbackWhere(bool ipv4, bool ipv6, int port) {
    std::string where;
    if (ipv4) where += "127.0.0.1:" + std::to_string(port);
    if (ipv6) where += std::string(where.empty() ? "" : " and ") + "[::1]:" + std::to_string(port);
    return where;
}

void BlockStopSignals() {
    const sigset_t set = StopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void WaitForStop(int64_t lifetimeSeconds) {
    const sigset_t set = StopSignals();
    if (lifetimeSeconds <= 0) {
        int sig = 0;
        while (sigwait(&set, &sig) != 0) {}
        return;
    }
    // A fixed end on the steady clock keeps interrupted waits from lengthening the lifetime.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(lifetimeSeconds);
    for (;;) {
        const auto left = end - std::chrono::steady_clock::now();
        if (left <= std::chrono::nanoseconds(0)) return;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        timespec wait{};
        wait.tv_sec = time_t(seconds.count());
        // tv_nsec must stay below one second, so it takes only the remainder: 2.5 s becomes 2 and
        // 500000000.
        wait.tv_nsec = long(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count());
        if (sigtimedwait(&set, nullptr, &wait) >= 0) return;  // a stop signal
        // EAGAIN: the lifetime is over (checked above); EINTR: wait again.
    }
}

bool KeepsRoleNameRule(const std::string& name) {
    size_t units = 0;
    // The order matters: units is complete only once CheckRoleName returned true.
    return CheckRoleName(name, units) && units >= 1 && units <= size_t(names::kRoleNameLimit) &&
           name.find(names::kRoleNameForbiddenText) == std::string::npos;
}

}  // namespace devserver
