// Module21: its notifications, its command (four notifications to four
// requests) and its proxy (the requests on the main connection and four
// reply handlers). The item store is features/module21/Module21Data.h; the
// windows are Module21Window.h and Module21PayWindow.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/items/ItemNames.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0859;
class Msg0094;
class Msg0862;
}  // namespace net

namespace features {

struct Module21Notes {
    static constexpr framework::NotificationDef<> Request0414{"Module21Note.Request0414"};
    // The item detail view's button on a worn item (the view opened from the
    // main window's slots) hands the item's key on under
    // item_names::MarkedItemSlotNote, the command's second request.
    // The whole state reply (model id, stat values).
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0862>> Got0862{"Module21Note.Got0862"};
};

class Module21Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule21ProxyName;

    Module21Proxy();
    void RequestState();
    void Send0860(int32_t value);
    void Send0861(int32_t value);
    void Send0858(const std::vector<int32_t>& values);

    void On0859(const net::Msg0859& m);
    void OnReopen(const engine::Value& packet);
    void OnRefresh(const engine::Value& packet);
    void On0862(const net::Msg0862& m);
    void On0094(const net::Msg0094& m);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module21Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module21Proxy> proxy;
};

void RegisterModule21();
// Registers its test scenes (client --scene list names them).
void RegisterModule21Scenes();
// The top-up switch for Module99's shortfalls.
void InstallModule21Services();

}  // namespace features
