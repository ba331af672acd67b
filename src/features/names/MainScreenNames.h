// The main screen's notification names that several modules send. One
// constant a line (inline constexpr const char* kName = "text";).
#pragma once

#include "ui/globals/GlobalsNames.h"

namespace features::names {

// The main screen's mode: 2 while a full-screen panel, the guide window or a
// guided step holds the screen, 1 when it hands it back to normal play. The
// chat window, the guide window and the guide's sequences send it; it is
// the notification the main screen's HUD slides by (in on 1, out on any
// other value), the one the game globals send when the last covering
// window closed.
inline constexpr const char* kMainScreenModeNote = ui::globals_names::kHudExpanded;

// The HUD's side panel slid in (1) or out (2): sent by the side panel as it
// slides, heard by the chat, which slides the main bar with it.
inline constexpr const char* kSidePanelSlideNote = "SidePanelSlideState";

}  // namespace features::names
