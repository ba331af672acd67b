/*
 * Routes two notifications to the player view's proxy: Execute looks the proxy up again for every
 * notification, compares the name and calls the matching request. RegisterModule80 ties the
 * command to both names.
 */
#include "features/module80/Module80.h"

#include <memory>

#include "features/names/FeatureNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/StartupTable.h"

namespace features {

namespace {

// Gives null both when no proxy is found and when the one found lacks the interface; Execute then
// drops the notification.
IPlayerViewRequests* Requests() {
    auto proxy = framework::AppFacade::Instance().RetrieveProxy(names::kModule79ProxyName);
    return dynamic_cast<IPlayerViewRequests*>(proxy.get());
}

}  // namespace

void Module80Command::Execute(framework::INotification& notification) {
    IPlayerViewRequests* requests = Requests();
    if (!requests) return;
    if (PlayerViewNote::ExtraRequest.Matches(notification)) {
        requests->RequestExtra();
    } else if (PlayerViewNote::DetailRequest.Matches(notification)) {
        requests->RequestDetail();
    }
}

void RegisterModule80() {
    framework::AppFacade::SetCommandEntry<Module80Command>(
        framework::CommandSlot::Module80Command,
        {PlayerViewNote::ExtraRequest.Name(), PlayerViewNote::DetailRequest.Name()});
}

}  // namespace features
