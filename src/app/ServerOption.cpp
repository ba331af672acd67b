/*
 * Splits the --server text into host and port, checks both, and joins a stored pair into one text
 * again.
 */
#include "ServerOption.h"

#include <cerrno>
#include <cstdlib>

#include "engine/io/Socket.h"

namespace app {

std::string ServerOption::Address() const {
    const std::string h = host.find(':') == std::string::npos ? host : "[" + host + "]";
    return h + ":" + std::to_string(port);
}

std::string ParseServerValue(std::string_view value, ServerOption& out) {
    const std::string usage = " (usage: --server HOST:PORT, an IPv6 host as [ADDR]:PORT)";
    std::string text(value);
    if (text.empty()) return "--server needs HOST:PORT" + usage;
    std::string host, port;
    if (text.front() == '[') {
        auto close = text.find(']');
        // For "[::1]:8080" close is 4, the host "::1" and the port "8080". The size test has to
        // come before text[close + 1] is read.
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':')
            return "bad --server value '" + text + "'" + usage;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        auto colon = text.rfind(':');
        // Two colons without brackets, as in "::1:80", leave it unclear where the port starts.
        if (colon == std::string::npos || text.find(':') != colon) return "bad --server value '" + text + "'" + usage;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    char* end = nullptr;
    errno = 0;
    long p = port.empty() ? -1 : std::strtol(port.c_str(), &end, 10);
    // An empty port leaves end null, so !end is tested before *end.
    if (host.empty() || errno != 0 || !end || *end != '\0' || p < 1 || p > 65535)
        return "bad --server value '" + text + "'" + usage;
    engine::IPAddress address;
    if (!engine::IPAddress::TryParse(host, address))
        return "--server needs an address (such as 127.0.0.1 or [::1]), not '" + host + "'" + usage;
    // out is written from here on, after the last check, so a bad value leaves it as it was.
    out.given = true;
    out.host = host;
    out.port = static_cast<int>(p);
    return {};
}

}  // namespace app
