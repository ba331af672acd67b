// A scene for the account sign-in screens: an empty game frame with the
// full login screen of the account service over it, drawn by the phone-OS
// view overlay; taps and typed text (a window's or an input script's) go to
// its fields and buttons. Without a configured account server its requests
// go to a closed loopback port.
#pragma once

namespace app {

inline constexpr const char* kAccountLoginScene = "AccountLogin";

void BuildAccountLoginScene();

}  // namespace app
