// `devserver resources`: the development resource server as a program.
//
//   devserver resources --root DIR [--port N] [--host ADDR] [--faults] [--verbose]
//
// Serves DIR over HTTP/1.1 on loopback (127.0.0.1 unless --host names
// another loopback address, such as ::1). --port 0 (the default) takes a
// free port. The first line on standard output tells where it listens:
//   devserver resources: serving DIR on http://127.0.0.1:PORT
// --faults turns on the test paths (/__fault/..., /__echo; see
// resources_server.h). Runs until SIGINT or SIGTERM. Bad options: one line
// on standard error, exit status 2.
#include <iostream>
#include <string>
#include <vector>

#include "mode_support.h"
#include "resources_server.h"

namespace devserver {

extern const char* const kResourcesUsage =
    "devserver resources --root DIR [--port N] [--host ADDR] [--faults] [--verbose]";
extern const char* const kResourcesOptions =
    "  --root DIR          the folder to serve (required)\n"
    "  --port N            the port (0, the default, takes a free one)\n"
    "  --host ADDR         a loopback address to listen on (default 127.0.0.1; ::1 for IPv6)\n"
    "  --faults            turn on the test paths (/__fault/..., /__echo)\n"
    "  --verbose           a line for every request\n";

int RunResourcesMode(const std::vector<std::string>& args) {
    auto usage = [](const std::string& why) { return BadOptions("resources", why, kResourcesUsage); };
    ResourcesOptions o;
    bool haveRoot = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--root") {
            if (!value(v)) return usage("--root needs a folder");
            o.root = v;
            haveRoot = true;
        } else if (a == "--port") {
            if (!value(v)) return usage("--port needs a number");
            int64_t port = 0;
            if (!ParseInt(v, port) || port < 0 || port > 65535) return usage("bad port '" + v + "'");
            o.port = int(port);
        } else if (a == "--host") {
            if (!value(v)) return usage("--host needs an address");
            o.host = v;
        } else if (a == "--faults") {
            o.testPaths = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else {
            return usage("unknown option '" + a + "'");
        }
    }
    if (!haveRoot) return usage("--root is required");

    BlockStopSignals();
    ResourcesServer server(o);
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "devserver resources: " << error << "\n";
        return 2;
    }
    std::cout << "devserver resources: serving " << o.root.string() << " on " << server.baseUrl() << std::endl;
    WaitForStop(0);
    server.Stop();
    std::cout << "devserver resources: stopped after " << server.requests() << " requests" << std::endl;
    return 0;
}

}  // namespace devserver
