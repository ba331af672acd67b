// The start of a test of the request hub's views: the engine, the kit's and
// the features' types, the UI roots, the channels, the facade and the texts
// back to a fresh start. The views' tests record the window requests they
// send: the window command that an earlier test's facade left on the shared
// controller goes, as in a process where no facade was made yet.
#pragma once

#include "engine/core/Testing.h"
#include "features/RegisterTypes.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/Notifications.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/window/UIRoots.h"

namespace features::test {

inline void ResetHubViews() {
    engine::test::Reset();
    ui::RegisterTypes();
    features::RegisterTypes();
    ui::UIRoots::Reset();
    framework::EventChannels::ClearAll();
    framework::AppFacade::ClearTableForTests();
    framework::AppFacade::Reset();
    framework::Controller::Instance().RemoveCommand(framework::kWindowOpen.Name());
    framework::TextTable::ResetForTests();
}

}  // namespace features::test
