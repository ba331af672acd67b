// Scenes for the account sign-in screens: an empty game frame with one of
// the account service's screens over it, drawn by the phone-OS view
// overlay; taps and typed text (a window's or an input script's) go to its
// fields and buttons. Their requests go to the account service of --account
// (UseAccountService), else to a closed loopback port.
//
//   AccountLogin       the full login screen;
//   AccountSavedList   the saved-account screen over five saved accounts,
//                      the newest an unbound guest, its list open;
//   AccountEmailReset  the e-mail password reset over the recovery chooser,
//                      the development account's name typed in;
//   AccountMoreGames   the other-games list with the service's games and
//                      their icons.
//
// The scenes that save accounts keep them in a sandbox of their own, in the
// cache folder, emptied at each start: the client's own store is never
// touched.
#pragma once

#include <string>

namespace app {

inline constexpr const char* kAccountLoginScene = "AccountLogin";
inline constexpr const char* kAccountSavedListScene = "AccountSavedList";
inline constexpr const char* kAccountEmailResetScene = "AccountEmailReset";
inline constexpr const char* kAccountMoreGamesScene = "AccountMoreGames";

// The account service the account scenes talk to (http://HOST:PORT).
void UseAccountService(const std::string& url);

void BuildAccountLoginScene();
void BuildAccountSavedListScene();
void BuildAccountEmailResetScene();
void BuildAccountMoreGamesScene();

}  // namespace app
