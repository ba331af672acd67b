#include "Startup.h"

#include <string>

#include "boot/UpdateFlow.h"
#include "boot/start/StartServices.h"
#include "engine/core/Engine.h"
#include "engine/core/RegisterTypes.h"
#include "engine/core/Service.h"
#include "engine/io/PlayerPrefs.h"
#include "features/Modules.h"
#include "features/RegisterTypes.h"
#include "features/Services.h"
#include "framework/FrameworkServices.h"
#include "framework/RegisterTypes.h"
#include "native/ImageCache.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/effects/FloatingNumbers.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entry/MapEntryServices.h"
#include "scene/services/SceneServices.h"
#include "tween/RegisterTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/Services.h"
#include "ui/util/EntityRegistry.h"
#include "uikit/RegisterTypes.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/text/UITextKit.h"

namespace app {

void RegisterAreas() {
    // Classes by name, lower areas first.
    engine::RegisterTypes();
    uikit::RegisterTypes();
    tween::RegisterTypes();
    framework::RegisterTypes();
    ui::RegisterTypes();
    boot::RegisterStartTypes();
    scene::TransformTuner::RegisterTypes();
    scene::ActorAnimationEvents::RegisterTypes();
    scene::FloatingNumberWidget::RegisterTypes();
    features::RegisterTypes();
    // The feature modules' start-up table, commands, windows and record parts.
    features::RegisterModules();
    // The services of the upper areas, in start-up order: each area's
    // InstallServices().
    framework::InstallServices();
    uikit::InstallTextServices();
    uikit::InstallInputServices();
    uikit::InstallInteractionServices();
    ui::InstallServices();
    boot::InstallServices();
    boot::InstallStartServices();
    scene::InstallSceneServices();
    scene::InstallMapEntryServices();
    features::InstallServices();
}

std::string UninstalledServicesLine() {
    std::string line;
    for (const std::string& name : engine::UninstalledServices()) line += (line.empty() ? "" : ", ") + name;
    return line.empty() ? line : "services not installed: " + line;
}

void Quit() {
    // The picture downloader's workers write into the disk cache: they end
    // before the program's exit clean-up runs under them.
    native::QelnAsyncImageDownloader::shutdownShared();
    engine::Engine::Reset();
    ui::EntityRegistry::Clear();
    ui::EntityRegistry::selectedEntity.reset();
    ui::EntityRegistry::lastPicked.reset();
    engine::PlayerPrefs::Save();
}

}  // namespace app
