// `devserver game`: the development game server as a program.
//
//   devserver game --port N [--script FILE] [--never-accept] [--clock-every MS]
//                  [--ipv4-only|--ipv6-only] [--lifetime S] [--verbose]
//
// Listens on 127.0.0.1 and ::1 (the same port on both; --port 0 takes a free
// one). The first line on standard output tells where:
//   devserver game: listening on 127.0.0.1:PORT and [::1]:PORT
// --script plays a test script (game_server.h), --never-accept makes a port
// whose connects never complete, --clock-every also pushes a clock message
// that often. Runs until SIGINT or SIGTERM (or --lifetime seconds). Bad
// options: one line on standard error, exit status 2.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game_server.h"

namespace devserver {

namespace {
bool ParseInt(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}
}  // namespace

namespace {
std::atomic<bool> g_stopRequested{false};
void OnSignal(int) { g_stopRequested = true; }

int Usage(const std::string& why) {
    std::cerr << "devserver game: " << why
              << " (usage: devserver game --port N [--script FILE] [--never-accept] [--clock-every MS]"
                 " [--ipv4-only|--ipv6-only] [--lifetime S] [--verbose])"
              << std::endl;
    return 2;
}
}  // namespace

int RunGameMode(const std::vector<std::string>& args) {
    GameOptions options;
    bool havePort = false;
    int64_t lifetime = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](int64_t lo, int64_t hi, int64_t& out) {
            if (i + 1 >= args.size() || !ParseInt(args[i + 1], out) || out < lo || out > hi) return false;
            ++i;
            return true;
        };
        int64_t v = 0;
        if (a == "--port") {
            if (!value(0, 65535, v)) return Usage("--port needs a number from 0 to 65535");
            options.port = static_cast<int>(v);
            havePort = true;
        } else if (a == "--script") {
            if (i + 1 >= args.size()) return Usage("--script needs a file");
            std::ifstream in(args[++i]);
            if (!in) return Usage("cannot read " + args[i]);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            if (!GameScript::Parse(text.str(), options.script, &error)) return Usage(error);
        } else if (a == "--never-accept") {
            options.neverAccept = true;
        } else if (a == "--clock-every") {
            if (!value(1, 3600000, v)) return Usage("--clock-every needs milliseconds");
            options.clockEveryMs = static_cast<int>(v);
        } else if (a == "--ipv4-only") {
            options.ipv6 = false;
        } else if (a == "--ipv6-only") {
            options.ipv4 = false;
        } else if (a == "--lifetime") {
            if (!value(1, 86400, v)) return Usage("--lifetime needs seconds");
            lifetime = v;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else {
            return Usage("unknown option " + a);
        }
    }
    if (!havePort) return Usage("--port is required");
    const bool v4 = options.ipv4, v6 = options.ipv6, never = options.neverAccept;
    GameServer server(std::move(options));
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "devserver game: " << error << std::endl;
        return 1;
    }
    std::string where;
    if (v4) where += "127.0.0.1:" + std::to_string(server.port());
    if (v6) where += std::string(where.empty() ? "" : " and ") + "[::1]:" + std::to_string(server.port());
    std::cout << "devserver game: listening on " << where << (never ? " (never accepting)" : "") << std::endl;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto start = std::chrono::steady_clock::now();
    while (!g_stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (lifetime > 0 && std::chrono::steady_clock::now() - start > std::chrono::seconds(lifetime)) break;
    }
    server.Stop();
    std::cout << "devserver game: stopped after " << server.connections() << " connection(s)" << std::endl;
    return 0;
}

}  // namespace devserver
