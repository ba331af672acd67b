// The player view's two requests, which its command (Module80) asks of its
// proxy (Module79): the detail record and the second record of the player
// PlayerViewTarget names. Also the hooks the player-view window calls on
// other features' displays, and the request and reply notifications.
#pragma once

#include <cstdint>

#include "features/module79/Module79Names.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/Notifications.h"

namespace features {

class IPlayerViewRequests {
public:
    virtual ~IPlayerViewRequests() = default;
    virtual void RequestDetail() = 0;
    virtual void RequestExtra() = 0;
};

struct PlayerViewNote {
    // Name only from the information page; Module22's view sends the player
    // id (int64) as body, for a detail request of kind 2 about that player.
    static constexpr framework::NotificationDef<> DetailRequest{names::kModule22QueryPlayer};
    static constexpr framework::NotificationDef<> ExtraRequest{names::kPlayerExtraRequestNote};
};

// What the player-view window hides of other features while it is open and
// shows again when it closes; none installed: nothing is hidden.
class IPlayerViewDisplays {
public:
    static constexpr const char* kServiceName = "features::IPlayerViewDisplays";
    virtual ~IPlayerViewDisplays() = default;
    virtual void SetOverlaysShown(bool shown) = 0;
    virtual void SetRootZ(int32_t z) = 0;
};

}  // namespace features
