// What the guide holds of the windows (the guide session's class-wide
// state that the window framework reads): whether a window's close button
// closes it, and the close button of the window laid out last, which a
// guided step may point at. The close switch is on at start and whenever a
// guided sequence ends (GuideSession::End); while it is off a close button
// only clicks. Main thread only.
#pragma once

#include "engine/core/Object.h"

namespace ui {

class SpriteButton;

struct GuideWindowHold {
    static inline bool closeAllowed = true;
    static inline engine::Handle<SpriteButton> currentCloseButton;
};

}  // namespace ui
