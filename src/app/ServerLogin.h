// The client's --server HOST:PORT run: connects to a game server, logs in,
// receives the session data and the clock messages, and writes one log line
// for each step. Headless: a message box is logged and ends the run.
#pragma once

#include <string>
#include <string_view>

namespace app {

struct ServerOption {
    bool given = false;
    std::string host;
    int port = 0;
};

// Reads the value of --server: HOST:PORT, an IPv6 host in brackets
// ("[::1]:PORT"). Returns an empty text, or why the value is bad.
std::string ParseServerValue(std::string_view value, ServerOption& out);

// Puts the login driver into the running program (it survives scene loads).
void StartServerLogin(const ServerOption& server);

// After the run: one summary line; 0 when the login went through and a
// clock message arrived, else 1.
int FinishServerLogin();

}  // namespace app
