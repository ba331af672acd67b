// The main screen's overlay host: while it is busy, the last covering
// window's close does not bring the HUD back (GameGlobals).
#pragma once

namespace ui {

struct SceneOverlayHost {
    static inline bool Busy = false;
};

}  // namespace ui
