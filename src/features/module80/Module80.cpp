#include "features/module80/Module80.h"

#include <memory>

#include "features/names/FeatureNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/StartupTable.h"

namespace features {

namespace {

// Module22's view asks about a player of its own, with detail kind 2 for
// that request only.
constexpr int32_t kQueryDetailKind = 2;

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
        const int64_t* id = notification.Body().TryAs<int64_t>();
        if (!id) {
            requests->RequestDetail();
            return;
        }
        const int64_t target = PlayerViewTarget::TargetId;
        const int32_t kind = PlayerViewTarget::DetailKind;
        PlayerViewTarget::TargetId = *id;
        PlayerViewTarget::DetailKind = kQueryDetailKind;
        requests->RequestDetail();
        PlayerViewTarget::TargetId = target;
        PlayerViewTarget::DetailKind = kind;
    }
}

void RegisterModule80() {
    framework::AppFacade::SetCommandEntry<Module80Command>(
        framework::CommandSlot::Module80Command,
        {PlayerViewNote::ExtraRequest.Name(), PlayerViewNote::DetailRequest.Name()});
}

}  // namespace features
