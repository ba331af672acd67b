/*
 * Turns a map request notification into one packet to the server. The command finds the proxy by
 * its registered name and calls it through IMapRequestSender, and the proxy sends on the main
 * connection. RegisterModule101 enters both in the application facade, and the command depends on
 * that proxy entry.
 */
#include "features/module101/Module101.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "features/messages/MainConnection.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/StartupTable.h"

namespace features {

void Module101RequestCommand::Execute(framework::INotification& notification) {
    Command::Execute(notification);
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    if (!player) throw std::logic_error("map request without the own character's data");
    auto proxy = GetFacade().RetrieveProxy(kModule101ProxyName);
    // A proxy that was not found and one that is no IMapRequestSender both give null here, so one
    // check covers both.
    auto* sender = dynamic_cast<IMapRequestSender*>(proxy.get());
    if (!sender) throw std::logic_error("map request without a registered Module101 proxy");
    sender->SendMapRequest(player->MapId);
}

Module101Proxy::Module101Proxy() : framework::Proxy(std::string(kModule101ProxyName)) {}

void Module101Proxy::SendCommand() {
    const auto connection = MainConnectionIfAny();
    // Fetched anew for each request; without a connection the request is dropped, not queued.
    if (!connection) {
        engine::Debug::Log("Module101Proxy: no game connection; the map request is dropped");
        return;
    }
    connection->Send(framework::CommandRequest(kMapRequestCommand));
}

void Module101Proxy::SendMapRequest(int32_t) { SendCommand(); }

void RegisterModule101() {
    framework::AppFacade::SetModuleCommand<Module101RequestCommand>(kModule101RequestNotification);
    framework::AppFacade::SetProxyEntry<Module101Proxy>(framework::ProxySlot::Module101Proxy);
}

}  // namespace features
