// Module63 upgrades an equipment item into the item of its next tier for
// materials and money: its notifications, its proxy (the upgrade request,
// its reply with the cover-shortfall question, two item announcements), its
// command and its mediator. The window is Module63Window.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/CoverShortfall.h"
#include "features/module63/Module63Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0113;
class Msg0115;
class Msg0610;
}  // namespace net

namespace features {

class Module63Window;

struct Module63UpgradeBody {
    std::string itemId;  // decimal text
    int32_t rowValue3 = 0;
    int32_t itemB = 0;
    int32_t coverShortfall = 0;
};

struct Module63Note {
    static constexpr framework::NotificationDef<> WindowOpened{"Module63WindowOpened"};
    static constexpr framework::NotificationDef<Module63UpgradeBody> Upgrade{"Module63Upgrade"};
    // The id of the upgraded item.
    static constexpr framework::NotificationDef<int32_t> Upgraded{"Module63Upgraded"};
    static constexpr framework::NotificationDef<> ResultB{"Module63ResultB"};
    static constexpr framework::NotificationDef<int32_t> ResultC{"Module63ResultC"};
};

class Module63Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module63ProxyName";

    Module63Proxy();

    // A request of the player: kept for the cover question, then sent.
    void SendUpgrade(const Module63UpgradeBody& body);
    void OnUpgradeReply(const net::Msg0113& m);
    void OnResultB(const net::Msg0115& m);
    void OnResultC(const net::Msg0610& m);
    // The cover question confirmed: the request that met the shortfall is
    // sent once more, covering it.
    void ConfirmCoverShortfall();

    CoverShortfallOffer<Module63UpgradeBody> offer;

private:
    void Send(const Module63UpgradeBody& body);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module63Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module63Proxy> proxy;
};

class Module63Mediator : public WindowMediator<Module63Window> {
public:
    static constexpr const char* NAME = names::kModule63MediatorName;

    explicit Module63Mediator(Module63Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule63();
// Registers its test scenes (client --scene list names them).
void RegisterModule63Scenes();

}  // namespace features
