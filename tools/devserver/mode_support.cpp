#include "mode_support.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace devserver {

namespace {
std::atomic<bool> g_stopRequested{false};
void OnStopSignal(int) { g_stopRequested = true; }
}  // namespace

bool ParseInt(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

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

void WaitForStop(int64_t lifetimeSeconds) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    auto start = std::chrono::steady_clock::now();
    while (!g_stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (lifetimeSeconds > 0 && std::chrono::steady_clock::now() - start > std::chrono::seconds(lifetimeSeconds))
            break;
    }
}

}  // namespace devserver
