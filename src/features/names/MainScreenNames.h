// The main screen's notification names that several modules send. One
// constant a line (inline constexpr const char* kName = "text";).
#pragma once

namespace features::names {

// The main screen's mode: 2 while a full-screen panel, the guide window or a
// guided step holds the screen, 1 when it hands it back to normal play. The
// chat window, the guide window and the guide's sequences send it.
inline constexpr const char* kMainScreenModeNote = "MainNote.ScreenMode";

}  // namespace features::names
