#include "features/module101/Module101.h"

#include <stdexcept>

#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"

namespace features {

void Module101RequestCommand::Execute(framework::INotification& notification) {
    Command::Execute(notification);
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    if (!player) throw std::logic_error("map request without the own character's data");
    auto proxy = GetFacade().RetrieveProxy(kModule101ProxyName);
    auto* sender = dynamic_cast<IMapRequestSender*>(proxy.get());
    if (!sender) throw std::logic_error("map request without a registered Module101 proxy");
    sender->SendMapRequest(player->MapId);
}

void RegisterModule101() {
    framework::AppFacade::SetModuleCommand<Module101RequestCommand>(kModule101RequestNotification);
}

}  // namespace features
