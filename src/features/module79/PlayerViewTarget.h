// The player the player-view window is about and its two request values:
// openers write them right before they open the window (the last writer
// wins), the view's proxy reads them when it builds its requests, and the
// window's close puts back 0, 2 and 0.
//
//   PlayerViewTarget::TargetId = player->EntityId;
//   PlayerViewTarget::ViewKind = 2;
//   OpenWindow(names::kModule79WindowName, 0, 0);
#pragma once

#include <cstdint>

#include "features/module75/Module75ProfileTarget.h"
#include "features/names/FeatureNames.h"

namespace features {

struct PlayerViewTarget {
    static constexpr int32_t kDefaultViewKind = 2;
    // The entity id of the player to show (Msg0273 and Msg0326 field 1); one
    // value with Module75's profile target (Module95's target window).
    static inline int64_t& TargetId = Module75ProfileTarget::targetId;
    // Msg0273 field 3.
    static inline int32_t ViewKind = kDefaultViewKind;
    // Msg0326 field 2.
    static inline int32_t DetailKind = 0;

    static void Reset() {
        TargetId = 0;
        ViewKind = kDefaultViewKind;
        DetailKind = 0;
    }
};

}  // namespace features
