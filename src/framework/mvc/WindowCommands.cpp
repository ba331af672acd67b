/*
 * Handles window-open notifications and holds two registries that fill up as modules register. A
 * request passes the guide check, then an optional atlas load, then the close-only case, and only
 * after these is a view built and opened or toggled. Execute consults the atlas set for each
 * request that gets past the guide check; the provider map is separate and Execute does not read
 * it.
 */
#include "framework/mvc/WindowCommands.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"

namespace framework {

namespace {

// A function-local static is built on first use, so registrations made during static
// initialisation find it ready.
std::set<std::string>& AtlasFirst() {
    static std::set<std::string> names;
    return names;
}

std::map<std::string, std::string>& Provided() {
    static std::map<std::string, std::string> names;
    return names;
}

}  // namespace

void OpenWindowCommand::RequestAtlasFirst(const std::string& windowName) { AtlasFirst().insert(windowName); }
bool OpenWindowCommand::RequestsAtlasFirst(const std::string& windowName) {
    return AtlasFirst().count(windowName) != 0;
}
void OpenWindowCommand::ClearAtlasRulesForTests() { AtlasFirst().clear(); }

void WindowNames::Provide(const std::string& windowName, const std::string& module) { Provided()[windowName] = module; }

std::optional<std::string> WindowNames::ProviderOf(const std::string& windowName) {
    auto it = Provided().find(windowName);
    if (it == Provided().end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> WindowNames::All() {
    std::vector<std::string> names;
    for (const auto& [name, module] : Provided()) names.push_back(name);
    return names;
}

void WindowNames::ClearForTests() { Provided().clear(); }

void OpenWindowCommand::Execute(INotification& notification) {
    Command::Execute(notification);
    const WindowOpenRequest request = notification.Body().As<WindowOpenRequest>();
    const std::string& name = request.windowName;
    // While a touch mask or dim overlay is up, a guide request is dropped whole, closing included.
    if ((services::TouchMaskShown() || services::DimOverlayShown()) && name == kGuideWindowName) return;
    if (RequestsAtlasFirst(name)) services::LoadAtlas(AssetPaths::BundlePath(name, kSharedAtlasFolder), 2);
    // Looked up without creating, so a close request does not build a window just to close it.
    IRegisteredView* view = services::GetRegisteredView(name, false);
    if (request.openArgument == -1 || request.mode == 2) {
        if (view && view->IsOpen()) view->Close();
        return;
    }
    view = services::GetRegisteredView(name, true);
    if (!view) {
        // A name the registry has no buildable view for: said in the log,
        // and nothing opens.
        engine::Debug::LogError("window open: no window can be built for " + name);
        return;
    }
    view->SetObjectName(name);
    if (!view->IsOpen()) {
        view->SetOpenPosition(request.position.x, request.position.y, request.position.z);
        view->Open(request.openArgument);
        return;
    }
    // Already open: mode 0 toggles it shut and mode 1 leaves it alone; mode 2 returned earlier.
    if (request.mode != 1) view->Close();
}

}  // namespace framework
