// Module36, the run feature: its proxy (nine command requests, the arrange
// request and seven reply handlers; the three result replies fill and show
// the result popup), its command (the ten request notifications) and its
// main mediator (state and log replies to the main window). The request
// notifications and the store are in features/module36/Module36Data.h, the
// windows in Module36Window.h and Module36ResultPopup.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module36/Module36Data.h"
#include "features/module36/Module36Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace net {
class MessageBase;
class Msg0201;
class Msg0203;
class Msg0214;
class Msg0215;
class Msg0216;
class Msg0735;
class Msg1047;
}  // namespace net

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework

namespace features {

class Module36Window;

using Module36Records = std::shared_ptr<std::vector<std::shared_ptr<net::Msg1047>>>;

struct Module36ReplyNote {
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0201>> StateUpdated{
        "Module36Note.StateUpdated"};
    // The log entries of a log reply (the reply's own order).
    static constexpr framework::NotificationDef<Module36Records> RecordsUpdated{"Module36Note.RecordsUpdated"};
    static constexpr framework::NotificationDef<int32_t> ValueUpdated{"Module36Note.ValueUpdated"};
};

class Module36Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule36ProxyName;

    Module36Proxy();

    void RequestState();
    void RequestRunOne();
    void RequestRunTen();
    void RequestRunFifty();
    void RequestPopupClosed();
    void RequestWindowClosed();
    void RequestOnOpen();
    void RequestStorage();
    void RequestRunOneAlt();
    // Msg0765 from the two request keys; a table without both is refused
    // with a log line and nothing is sent.
    void SendArrange(const RequestKeyTable& keys);

    void OnState(const net::Msg0201& m);
    void OnRunOneResult(const net::Msg0203& m);
    void OnRunTenResult(const net::Msg0214& m);
    // The fifty-run result: Msg0203 under the module's own reply id.
    void OnRunFiftyResult(const framework::NetPacket& packet);
    void OnRecordsA(const net::Msg0216& m);
    void OnRecordsB(const net::Msg0215& m);
    void OnValue(const net::Msg0735& m);

private:
    void SendCommand(int32_t command);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module36Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module36Proxy> proxy;
};

class Module36Mediator : public WindowMediator<Module36Window> {
public:
    static constexpr const char* NAME = names::kModule36MediatorName;

    explicit Module36Mediator(Module36Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The command under its ten names, the proxy in its start-up slot, the
// windows' classes and registry names.
void RegisterModule36();
// Registers its test scenes (client --scene list names them).
void RegisterModule36Scenes();

}  // namespace features
