// The main screen's notification names that several modules send. One
// constant a line (inline constexpr const char* kName = "text";).
#pragma once

#include "ui/globals/GlobalsNames.h"

namespace features::names {

// The HUD's side panel slid in (1) or out (2): sent by the side panel as it
// slides, heard by the chat, which slides the main bar with it.
inline constexpr const char* kSidePanelSlideNote = "SidePanelSlideState";

}  // namespace features::names
