#include "framework/mvc/WindowCommands.h"

#include <stdexcept>

#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"

namespace framework {

void OpenWindowCommand::Execute(INotification& notification) {
    Command::Execute(notification);
    const WindowOpenRequest request = notification.Body().As<WindowOpenRequest>();
    const std::string& name = request.windowName;
    if ((services::TouchMaskShown() || services::DimOverlayShown()) && name == kGuideWindowName) return;
    if (name == kModule65WindowName) {
        services::LoadAtlas(AssetPaths::BundlePath(name, kSharedAtlasFolder), 2);
    }
    IRegisteredView* view = services::GetRegisteredView(name, false);
    if (request.openArgument == -1 || request.mode == 2) {
        if (view && view->IsOpen()) view->Close();
        return;
    }
    view = services::GetRegisteredView(name, true);
    if (!view) throw std::invalid_argument("no window is registered as " + name);
    view->SetObjectName(name);
    if (!view->IsOpen()) {
        view->SetOpenPosition(request.position.x, request.position.y, request.position.z);
        view->Open(request.openArgument);
        return;
    }
    if (request.mode != 1) view->Close();
}

void Module101RequestCommand::Execute(INotification& notification) {
    Command::Execute(notification);
    const auto& player = DataManager::Instance().LocalPlayer;
    if (!player) throw std::logic_error("map request without the own character's data");
    const int32_t mapId = player->MapId;
    auto proxy = GetFacade().RetrieveProxy(kModule101ProxyName);
    auto* sender = dynamic_cast<IMapRequestSender*>(proxy.get());
    if (!sender) throw std::logic_error("map request without a registered Module101 proxy");
    sender->SendMapRequest(mapId);
}

// ---------------------------------------------------------------- Module102Requests

namespace {
IModule102Requests* g_module102 = nullptr;
}

void Module102Requests::SetProxy(IModule102Requests* proxy) { g_module102 = proxy; }

void Module102Requests::ClearProxy(const IModule102Requests* proxy) {
    if (g_module102 == proxy) g_module102 = nullptr;
}

bool Module102Requests::HasProxy() { return g_module102 != nullptr; }

IModule102Requests& Module102Requests::Proxy() {
    if (!g_module102) throw std::logic_error("Module102 requests used before the Module102 proxy exists");
    return *g_module102;
}

void Module102Requests::SendMsg0008(const std::vector<engine::Vector2>& points, int32_t value) {
    Proxy().SendMsg0008(points, value);
}
void Module102Requests::SendMsg0054(const engine::Value& routeRecord) { Proxy().SendMsg0054(routeRecord); }
void Module102Requests::SendMsg0863(int64_t id) { Proxy().SendMsg0863(id); }
void Module102Requests::SendMsg0311(int64_t id) { Proxy().SendMsg0311(id); }
void Module102Requests::SendRequest10400010() { Proxy().SendRequest10400010(); }
void Module102Requests::SendRequest10400011() { Proxy().SendRequest10400011(); }
void Module102Requests::SendRequest10400706() { Proxy().SendRequest10400706(); }
void Module102Requests::SendRequest10400703() { Proxy().SendRequest10400703(); }
void Module102Requests::SendMsg0504(int32_t value) { Proxy().SendMsg0504(value); }
void Module102Requests::SendMsg0246(int32_t value) { Proxy().SendMsg0246(value); }
void Module102Requests::SendMsg0407(int32_t kind, int32_t value) { Proxy().SendMsg0407(kind, value); }
void Module102Requests::SendMsg0055(const engine::Value& table) { Proxy().SendMsg0055(table); }
void Module102Requests::SendMsg0477(int32_t value) { Proxy().SendMsg0477(value); }
void Module102Requests::SendMsg0653(int64_t id, float x, float y) { Proxy().SendMsg0653(id, x, y); }

}  // namespace framework
