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
// shows again when it closes, one interface a feature; none installed:
// nothing is hidden.
//
// Module89's model stage, and the board's object that closing windows show
// again.
class IModule89PlayerViewDisplay {
public:
    static constexpr const char* kServiceName = "features::IModule89PlayerViewDisplay";
    virtual ~IModule89PlayerViewDisplay() = default;
    virtual void SetOverlaysShown(bool shown) = 0;
    virtual void ShowReturnObject() = 0;
};
// Module43's window, put back in its place when it is open.
class IModule43PlayerViewDisplay {
public:
    static constexpr const char* kServiceName = "features::IModule43PlayerViewDisplay";
    virtual ~IModule43PlayerViewDisplay() = default;
    virtual void SetOverlaysShown(bool shown) = 0;
};

}  // namespace features
