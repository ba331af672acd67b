// `devserver game`: the development game server as a program.
//
//   devserver game --port N [--script FILE|DIR] [--never-accept] [--clock-every MS]
//                  [--ipv4-only|--ipv6-only] [--lifetime S] [--verbose]
//                  [--lists-port N [--server-list FILE]] [--record FILE] [--chat] [--world DIR]
//                  [--fail-write FAULT] [--kill-at-write FAULT] [--walk-clock-offset MS] [--clock-at S]
//                  [--clock-rate R] [--seed N]
//
// --world keeps the stateful world (world.h) in DIR (made when missing; a
// restart finds it as it was): its rules answer the core of the game from
// the development tables, where no script section answers first. One game
// server keeps a folder: a second one on it, and a folder whose
// world.sqlite is empty or damaged, are refused (one line, status 2).
// --fail-write and --kill-at-write plant a fault for the tests, FAULT being
// REQUEST:N: the Nth write of the first request of that id (its commit the
// last) fails as on a full disk, or the server kills itself there.
// --walk-clock-offset is the tests' clock of the walks: the world counts
// every walk as come MS ms earlier (negative: later) than it did, so that a
// test sets how far the role can have walked without waiting.
// --clock-at is the tests' wall clock: the server's clock (its clock
// messages, chat lines, the scripts' $now and $today, the world's times)
// reads S Unix seconds at its start and runs on from there (wall_clock.h).
// --clock-rate runs the server's timers (cooldowns, respawns, corpses, the
// walks' guess, a script's waits, the clock messages' period) R times as
// fast, for tests whose clients run their frame clocks as fast (`client
// --clock-rate R`); the wall clock it tells times in runs as it does.
// --seed starts the world's dice (the board's draws) from seed N, so that
// a test's draws come out the same each run.
// --chat also serves the chat endpoint on the same port and announces it
// after the session data (game_server.h). Listens on 127.0.0.1 and ::1 (the same port on both; --port 0 takes a free
// one). The first line on standard output tells where:
//   devserver game: listening on 127.0.0.1:PORT and [::1]:PORT
// --script plays a test script, or every *.script of a folder (game_server.h), --never-accept makes a port
// whose connects never complete, --clock-every also pushes a clock message
// that often. --lists-port also serves the server list and the notice over
// HTTP on 127.0.0.1 (0: a free port); the second line tells where:
//   devserver game: lists at http://127.0.0.1:PORT/serverlist.json
// --server-list serves that file as the list in place of the made one (four
// servers in two zones on this port). Runs until SIGINT or SIGTERM (or --lifetime seconds). Bad
// options: one line on standard error, exit status 2.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game_server.h"
#include "mode_support.h"
#include "wall_clock.h"

namespace devserver {

extern const char* const kGameUsage =
    "devserver game --port N [--script FILE|DIR] [--never-accept] [--clock-every MS]"
    " [--ipv4-only|--ipv6-only] [--lifetime S] [--verbose] [--lists-port N [--server-list FILE]]"
    " [--record FILE] [--chat] [--world DIR [--world-start FILE]] [--fail-write FAULT] [--kill-at-write FAULT]"
    " [--walk-clock-offset MS] [--clock-at S] [--clock-rate R] [--seed N]";
extern const char* const kGameOptions =
    "  --port N            the port on 127.0.0.1 and ::1 (required; 0 takes a free one)\n"
    "  --script FILE       play a test script (a folder: every *.script in it, in name order)\n"
    "  --never-accept      a port whose connects never complete\n"
    "  --clock-every MS    also push a clock message that often (1 to 3600000)\n"
    "  --ipv4-only         listen on 127.0.0.1 only\n"
    "  --ipv6-only         listen on ::1 only\n"
    "  --lifetime S        stop after S seconds (1 to 86400); else on SIGINT or SIGTERM\n"
    "  --verbose           a line for every connection event\n"
    "  --lists-port N      also serve the server list and the notice over HTTP (0: a free port)\n"
    "  --server-list FILE  serve that file as the server list (needs --lists-port)\n"
    "  --record FILE       write every frame received and every expect result, a line each\n"
    "  --chat              also serve the chat endpoint on the same port\n"
    "  --world DIR         keep the world's state in DIR and answer the game's core by its rules\n"
    "  --world-start FILE  the values a new role starts with (else the development world.json)\n"
    "  --fail-write FAULT  for tests: write N of the first request ID fails (FAULT: ID:N; needs --world)\n"
    "  --kill-at-write FAULT  for tests: the server kills itself at that write instead\n"
    "  --walk-clock-offset MS  for tests: every walk counts as come MS ms earlier (negative: later; needs --world)\n"
    "  --clock-at S        for tests: the server's clock reads S Unix seconds at its start and runs on\n"
    "  --clock-rate R      for tests: the server's timers run R times as fast (1 to 8)\n"
    "  --seed N            for tests: the world's dice start from seed N (needs --world)\n";

namespace {
int Usage(const std::string& why) { return BadOptions("game", why, kGameUsage); }

// A planted fault's REQUEST:N (a request id, the write from 1).
bool ParseFault(const std::string& text, int32_t& request, int& write) {
    const size_t colon = text.find(':');
    int64_t id = 0, n = 0;
    if (colon == std::string::npos || !ParseInt(text.substr(0, colon), id) || !ParseInt(text.substr(colon + 1), n) ||
        id <= 0 || id > INT32_MAX || n < 1 || n > 1000000)
        return false;
    request = static_cast<int32_t>(id);
    write = static_cast<int>(n);
    return true;
}
}  // namespace

int RunGameMode(const std::vector<std::string>& args) {
    GameOptions options;
    bool havePort = false;
    int64_t lifetime = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](int64_t lo, int64_t hi, int64_t& out) { return NumberOption(args, i, lo, hi, out); };
        int64_t v = 0;
        if (a == "--port") {
            if (!value(0, 65535, v)) return Usage("--port needs a number from 0 to 65535");
            options.port = static_cast<int>(v);
            havePort = true;
        } else if (a == "--script") {
            if (i + 1 >= args.size()) return Usage("--script needs a file or a folder");
            std::string error;
            if (!GameScript::Load(args[++i], options.script, &error)) return Usage(error);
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
        } else if (a == "--lists-port") {
            if (!value(0, 65535, v)) return Usage("--lists-port needs a number from 0 to 65535");
            options.listsPort = static_cast<int>(v);
        } else if (a == "--server-list") {
            if (i + 1 >= args.size()) return Usage("--server-list needs a file");
            std::error_code ec;
            if (!std::filesystem::is_regular_file(args[i + 1], ec)) return Usage("cannot read " + args[i + 1]);
            options.serverListFile = args[++i];
        } else if (a == "--record") {
            if (i + 1 >= args.size()) return Usage("--record needs a file");
            options.recordFile = args[++i];
            if (!std::ofstream(options.recordFile)) return Usage("cannot write " + options.recordFile);
        } else if (a == "--world") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return Usage("--world needs a folder");
            options.worldDir = args[++i];
            options.worldTables = DEVSERVER_WORLD_TABLES;
            if (options.worldStart.empty()) options.worldStart = DEVSERVER_WORLD_START;
        } else if (a == "--world-start") {
            if (i + 1 >= args.size()) return Usage("--world-start needs a file");
            std::error_code ec;
            if (!std::filesystem::is_regular_file(args[i + 1], ec)) return Usage("cannot read " + args[i + 1]);
            options.worldStart = args[++i];
        } else if (a == "--fail-write" || a == "--kill-at-write") {
            if (i + 1 >= args.size() || !ParseFault(args[i + 1], options.faultRequest, options.faultWrite))
                return Usage(a + " needs REQUEST:N (a request id and a write from 1)");
            options.faultKill = a == "--kill-at-write";
            ++i;
        } else if (a == "--walk-clock-offset") {
            if (!value(-86400000, 86400000, v)) return Usage("--walk-clock-offset needs milliseconds");
            options.walkClockOffsetMs = v;
        } else if (a == "--seed") {
            if (!value(0, 4294967295, v)) return Usage("--seed needs a whole number from 0 to 4294967295");
            options.seed = v;
        } else if (a == "--clock-at") {
            if (!value(0, 4102444800, v)) return Usage("--clock-at needs Unix seconds (up to the year 2100)");
            wall_clock::StartAt(v);
        } else if (a == "--clock-rate") {
            if (!value(1, 8, v)) return Usage("--clock-rate needs a whole number from 1 to 8");
            wall_clock::RunSteadyAt(static_cast<double>(v));
        } else if (a == "--chat") {
            options.chat = true;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else {
            return Usage("unknown option " + a);
        }
    }
    if (!havePort) return Usage("--port is required");
    if (!options.ipv4 && !options.ipv6) return Usage("--ipv4-only and --ipv6-only exclude each other");
    if (!options.serverListFile.empty() && options.listsPort < 0) return Usage("--server-list needs --lists-port");
    if (options.worldDir.empty() && !options.worldStart.empty()) return Usage("--world-start needs --world");
    if (options.faultRequest != 0 && options.worldDir.empty()) return Usage("a planted fault needs --world");
    if (options.walkClockOffsetMs != 0 && options.worldDir.empty()) return Usage("--walk-clock-offset needs --world");
    if (options.seed >= 0 && options.worldDir.empty()) return Usage("--seed needs --world");
    const bool v4 = options.ipv4, v6 = options.ipv6, never = options.neverAccept;
    const std::string worldDir = options.worldDir;
    BlockStopSignals();
    GameServer server(std::move(options));
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "devserver game: " << error << std::endl;
        // A world folder the server may not take is refused as a bad option is.
        return server.worldRefused() ? 2 : 1;
    }
    std::cout << "devserver game: listening on " << LoopbackWhere(v4, v6, server.port())
              << (never ? " (never accepting)" : "") << std::endl;
    if (!server.listsUrl().empty()) std::cout << "devserver game: lists at " << server.listsUrl() << std::endl;
    if (!worldDir.empty()) std::cout << "devserver game: the world's state in " << worldDir << std::endl;

    WaitForStop(lifetime);
    server.Stop();
    std::cout << "devserver game: stopped after " << server.connections() << " connection(s)" << std::endl;
    return 0;
}

}  // namespace devserver
