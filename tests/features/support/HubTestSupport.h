// The start of a test of the request hub's views: the engine, the kit's and
// the features' types, the UI roots, the channels, the facade and the texts
// back to a fresh start. The views' tests record the window requests they
// send: the window command that an earlier test's facade left on the shared
// controller goes, as in a process where no facade was made yet.
#pragma once

#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/RegisterTypes.h"
#include "features/module01/Module01StageHud.h"
#include "features/module14/Module14Data.h"
#include "features/module83/Module83.h"
#include "features/requesthub/AnimatedModelView.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubSignal.h"
#include "features/requesthub/HubTargetWalk.h"
#include "features/requesthub/RequestHub.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/Notifications.h"
#include "framework/text/Texts.h"
#include "scene/entry/MapEntryHooks.h"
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

// The hub's own services as the client installs them, for one scope: the
// slots are emptied first and given back after.
class InstalledHubServices {
public:
    InstalledHubServices() { InstallRequestHubServices(); }

private:
    engine::ScopedService<scene::IRequestHubHooks> sceneHooks_{nullptr};
    engine::ScopedService<IModule01HudHooks> hudHooks_{nullptr};
    engine::ScopedService<IHubSignalWidget> signal_{nullptr};
    engine::ScopedService<IHubSceneViews> views_{nullptr};
    engine::ScopedService<IModule14HubView> rankPanel_{nullptr};
    engine::ScopedService<IHubBarNeighbours> bar_{nullptr};
    engine::ScopedService<IIntroSceneHooks> intro_{nullptr};
    engine::ScopedService<IArrivalAttachments> attachments_{nullptr};
    engine::ScopedService<IHubTargetWalk> walk_{nullptr};
};

}  // namespace features::test
