// `devserver account`: the development account server as a program.
//
//   devserver account --port N [--settings FILE] [--state DIR] [--slow-ms MS]
//                     [--test-control] [--ipv4-only|--ipv6-only] [--lifetime S] [--verbose]
//
// Listens on 127.0.0.1 and ::1 (the same port on both; --port 0 takes a free
// one). The first line on standard output tells where:
//   devserver account: listening on 127.0.0.1:PORT and [::1]:PORT
// The settings file (JSON) holds the development key values; without one the
// server knows no client and refuses every signed request. --state keeps the
// accounts in DIR/accounts.sqlite (made when missing) across restarts;
// without it they live in memory only. --slow-ms sets the
// delay of the "delay" fault, --test-control opens the test endpoints. Runs
// until SIGINT or SIGTERM (or --lifetime seconds). Bad options: one line on
// standard error, exit status 2.
#include <iostream>
#include <string>
#include <vector>

#include "account_server.h"
#include "mode_support.h"

namespace devserver {

extern const char* const kAccountUsage =
    "devserver account --port N [--settings FILE] [--state DIR] [--slow-ms MS] [--test-control]"
    " [--ipv4-only|--ipv6-only] [--lifetime S] [--verbose]";
extern const char* const kAccountOptions =
    "  --port N            the port on 127.0.0.1 and ::1 (required; 0 takes a free one)\n"
    "  --settings FILE     the development key values (JSON); without it every signed request is refused\n"
    "  --state DIR         keep the accounts in DIR/accounts.sqlite across restarts (else in memory)\n"
    "  --slow-ms MS        the delay of the \"delay\" fault (0 to 600000)\n"
    "  --test-control      open the test endpoints\n"
    "  --ipv4-only         listen on 127.0.0.1 only\n"
    "  --ipv6-only         listen on ::1 only\n"
    "  --lifetime S        stop after S seconds (1 to 86400); else on SIGINT or SIGTERM\n"
    "  --verbose           a line for every request (path and status only)\n";

namespace {

int AccountUsage(const std::string& why) { return BadOptions("account", why, kAccountUsage); }

}  // namespace

int RunAccountMode(const std::vector<std::string>& args) {
    AccountOptions options;
    bool havePort = false;
    int64_t lifetime = 0;
    int64_t slowMs = -1;
    std::string settings;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](int64_t lo, int64_t hi, int64_t& out) { return NumberOption(args, i, lo, hi, out); };
        int64_t v = 0;
        if (a == "--port") {
            if (!value(0, 65535, v)) return AccountUsage("--port needs a number from 0 to 65535");
            options.port = int(v);
            havePort = true;
        } else if (a == "--settings") {
            if (i + 1 >= args.size()) return AccountUsage("--settings needs a file");
            settings = args[++i];
        } else if (a == "--state") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return AccountUsage("--state needs a folder");
            options.stateDir = args[++i];
        } else if (a == "--slow-ms") {
            if (!value(0, 600000, v)) return AccountUsage("--slow-ms needs milliseconds");
            slowMs = v;
        } else if (a == "--test-control") {
            options.testControl = true;
        } else if (a == "--ipv4-only") {
            options.ipv6 = false;
        } else if (a == "--ipv6-only") {
            options.ipv4 = false;
        } else if (a == "--lifetime") {
            if (!value(1, 86400, v)) return AccountUsage("--lifetime needs seconds");
            lifetime = v;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else {
            return AccountUsage("unknown option " + a);
        }
    }
    if (!havePort) return AccountUsage("--port is required");
    if (!settings.empty()) {
        std::string error;
        if (!LoadAccountSettings(settings, options, &error)) return AccountUsage(error);
    }
    if (slowMs >= 0) options.slowMs = int(slowMs);
    const bool v4 = options.ipv4, v6 = options.ipv6;
    BlockStopSignals();
    AccountServer server(std::move(options));
    std::string error;
    if (!server.Load(&error)) return AccountUsage(error);
    if (!server.Start(&error)) {
        std::cerr << "devserver account: " << error << std::endl;
        return 1;
    }
    std::cout << "devserver account: listening on " << LoopbackWhere(v4, v6, server.port()) << std::endl;

    WaitForStop(lifetime);
    server.Stop();
    std::cout << "devserver account: stopped after " << server.requests() << " request(s)" << std::endl;
    return 0;
}

}  // namespace devserver
