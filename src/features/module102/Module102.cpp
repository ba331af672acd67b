#include "features/module102/Module102.h"

#include <stdexcept>

namespace features {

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

void RegisterModule102() {}

}  // namespace features
