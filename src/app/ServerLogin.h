// The client's --server HOST:PORT run: connects to a game server, logs in,
// receives the session data and the clock messages, and writes one log line
// for each step. Headless: a message box is logged and ends the run.
#pragma once

#include <string>

namespace app {

struct ServerOption {
    bool given = false;
    std::string host;
    int port = 0;
};

// Takes "--server HOST:PORT" (or "--server=HOST:PORT"; an IPv6 host in
// brackets, "[::1]:PORT") out of argv. Returns 0, or 2 after a one-line
// error for a bad value.
int TakeServerOption(int& argc, char** argv, ServerOption& out);

// Puts the login driver into the running program (it survives scene loads).
void StartServerLogin(const ServerOption& server);

// After the run: one summary line; 0 when the login went through and a
// clock message arrived, else 1.
int FinishServerLogin();

}  // namespace app
