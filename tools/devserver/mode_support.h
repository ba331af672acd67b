// What the devserver modes share: reading whole numbers from the command
// line, the bad-option line, the "listening on" text of the loopback
// servers, and waiting for SIGINT or SIGTERM.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

// A whole decimal number, all of s; false for anything else or one out of
// the range of int64_t.
bool ParseInt(const std::string& s, int64_t& out);

// The number after the option at args[i], from lo to hi; on success i moves
// on to it.
bool NumberOption(const std::vector<std::string>& args, size_t& i, int64_t lo, int64_t hi, int64_t& out);

// Writes "devserver MODE: WHY (usage: USAGE)" to standard error; returns the
// exit status of bad options (2).
int BadOptions(const std::string& mode, const std::string& why, const std::string& usage);

// "127.0.0.1:PORT and [::1]:PORT", or the one of them that is on.
std::string LoopbackWhere(bool ipv4, bool ipv6, int port);

// Whether a role's name keeps the role-name rule: well-formed UTF-8 of the
// allowed characters, 1 to the limit of UTF-16 code units, without the
// forbidden text (boot/login/LoginNames.h). A new role's name and a
// renamed one alike.
bool KeepsRoleNameRule(const std::string& name);

// Blocks SIGINT and SIGTERM in the calling thread; called by main's thread
// before any other starts, so that every thread inherits the mask and the
// signals wait for WaitForStop (none is lost or kills the program while the
// server starts, and no handler runs at all).
void BlockStopSignals();

// Returns after SIGINT or SIGTERM (blocked by BlockStopSignals), or after
// lifetimeSeconds when above zero.
void WaitForStop(int64_t lifetimeSeconds);

}  // namespace devserver
