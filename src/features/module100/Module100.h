// Module100: six stages of a look of the own character, one a tab of its
// window. Its notifications, the command that turns the three request
// notifications into server requests, the proxy with those requests and
// its four reply handlers, and the services it needs of other features.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ItemRecords.h"
#include "features/module100/Module100Data.h"
#include "features/module100/Module100Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0579;
class Msg0581;
class Msg0772;
}  // namespace net
namespace features {

struct Module100Note {
    static constexpr framework::NotificationDef<> RequestInfo{names::kModule100RequestInfoNote};
    static constexpr framework::NotificationDef<BodyTable> RequestAction{names::kModule100RequestActionNote};
    static constexpr framework::NotificationDef<int32_t> RequestChoice{names::kModule100RequestChoiceNote};
    static constexpr framework::NotificationDef<> InfoUpdated{names::kModule100InfoUpdatedNote};
    static constexpr framework::NotificationDef<Module100EntryPtr> EntryUpdated{names::kModule100EntryUpdatedNote};
    static constexpr framework::NotificationDef<> StageChanged{names::kModule100StageChangedNote};
};

class Module100Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule100ProxyName;

    Module100Proxy();
    void OnRegister() override;

    void RequestInfo();
    // The body holds the stage, the purchase flag and the level before the
    // action (boxed int32 each); a body without them sends nothing.
    void RequestAction(const BodyTable& body);
    void RequestChoice(int32_t value);

    void OnInfo(const net::Msg0579& m, const framework::NetPacket& packet);
    void OnActionResult(const net::Msg0581& m);
    void OnPlainReply(const framework::NetPacket& packet);
    void OnPreview(const net::Msg0772& m);

    int32_t LevelBeforeAction = 0;

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module100Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module100Proxy> proxy;
};

void RegisterModule100();
// Registers its test scenes (client --scene list names them).
void RegisterModule100Scenes();

}  // namespace features
