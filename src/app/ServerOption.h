// The client's --server HOST:PORT: the address of the game's web service
// (the account-server address of the session values), where the login
// query fetches the server list from. An IPv6 host is given in brackets
// ("[::1]:PORT").
#pragma once

#include <string>
#include <string_view>

namespace app {

struct ServerOption {
    bool given = false;
    std::string host;
    int port = 0;
    // HOST:PORT as the session keeps it (an IPv6 host in brackets).
    std::string Address() const;
};

// Reads the value of --server. Returns an empty text, or why the value is
// bad.
std::string ParseServerValue(std::string_view value, ServerOption& out);

}  // namespace app
