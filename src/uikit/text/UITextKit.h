// Puts the text layer of the kit in place: the text classes are registered
// for calls by name (all of them in UITextKit.cpp, which this function
// links in), and the kit's text slots (UIKitLinks) are filled with the real
// labels, fonts and colour codes.
//
// Call once at start-up, before the first UI is built; calling it again
// only fills the slots again.
#pragma once

namespace uikit {

void InstallTextLinks();

}  // namespace uikit
