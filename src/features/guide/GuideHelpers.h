// Small helpers the guide's step files share: the main event channel, a
// notification sent through the application facade, and the local player
// that a step cannot run without.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "features/guide/GuideSteps.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"

namespace features::guide_helpers {

inline std::shared_ptr<framework::EventChannel> Main() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

template <class Body>
void Note(const framework::NotificationDef<Body>& note, Body body) {
    framework::Send(framework::AppFacade::Instance(), note, std::move(body));
}
inline void Note(const framework::NotificationDef<>& note) { framework::Send(framework::AppFacade::Instance(), note); }

// The local player; `who` names the step in the error when there is none.
inline scene::LocalPlayer& RequirePlayer(const char* who) {
    auto* player = GuidePlayer();
    if (!player) throw std::invalid_argument(std::string(who) + ": no local player");
    return *player;
}

}  // namespace features::guide_helpers
