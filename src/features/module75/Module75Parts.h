// The parts of Module75 beside its command, proxy, window and list pages:
// the search page, the list-1 management page and the record popup that
// the window takes (Module75WindowParts), and the record picker window.
#pragma once

namespace features {

// Hands the window its search page, management page and record popup, and
// registers the picker window's class.
void RegisterModule75Parts();

}  // namespace features
