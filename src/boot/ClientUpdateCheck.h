// The client version check: from the local version (a), the client version
// of the remote version file (b) and the version shipped with the client (c)
// it decides whether this client may go on or the player needs a new one.
//
// A new client is never downloaded, opened or run by this program: the
// player is shown the platform's own update (the update page's address, or
// the store page on the platforms that have one) in a message box whose OK
// runs the given callback and whose Cancel quits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/mvc/Services.h"

namespace boot {

enum class ClientDecision { Stop, Continue, UpdatePrompt, StorePrompt };

// `a` <= 0 takes `clientInfoVersion` first (and is updated); a negative a or
// b stops. Continue when a is 0, a > b or c >= b; a == b shows the update
// prompt; a < b the store prompt on `storePlatform`, else the update prompt.
ClientDecision CompareClientVersions(int64_t& a, int64_t b, int64_t c, int64_t clientInfoVersion, bool storePlatform);

// The shipped version file's value: the text after the first `separator` of
// its third line; none (-1) when it has fewer lines or no such text.
int64_t ReadShippedClientVersion(std::string_view text, std::string_view separator);

// Rewrites the local version file with max(a, b, c) (truncated first, by
// temporary file and rename). Only when the file exists.
bool SaveClientVersion(const std::string& path, int64_t a, int64_t b, int64_t c);

// System versions from 7.1 on (and the major version 1) take the secure form
// of the update address.
bool UsesSecureUpdateLink(std::string_view osVersion);
std::string UpdateLink(std::string address, std::string_view osVersion);

// The prompt: the message names the link; OK runs `open`, Cancel `quit`.
void ShowClientUpdatePrompt(const std::string& link, framework::GameDelegate open, framework::GameDelegate quit);

}  // namespace boot
