// Module96, the server side of Module95's two-player activity: the command
// that maps the module's four requests onto the proxy, and the proxy that
// sends them and handles the fourteen replies (invitations, the two-model
// scene's start and end, characters hidden, moved and shown, the pair list
// of the main screen, screen and item effects, the running flag and the
// record). The state it shares with Module95 is Module96State.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/connection/Packet.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"

namespace net {
class MessageBase;
class Msg0705;
class Msg0707;
class Msg0708;
class Msg0709;
class Msg0710;
class Msg0711;
class Msg0712;
class Msg0713;
class Msg0771;
class Msg0775;
class Msg0776;
}  // namespace net

namespace framework {
class IConnection;
}

namespace features {

class Module96Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module96Proxy";

    Module96Proxy();
    void OnRegister() override;

    void SendItemRequest(int64_t targetId, int32_t itemId, int32_t count);
    void SendOpenRequest();
    void SendAnswer(int32_t answer);
    void SendChoice(int32_t value);

    void OnInvite(const net::Msg0705& m, const framework::NetPacket& packet);
    void OnNotice(const framework::NetPacket& packet);
    void OnInviteClosed(const framework::NetPacket& packet);
    void OnInviteResult(const net::Msg0709& m);
    void OnSceneStart(const net::Msg0707& m);
    void OnSceneEnd(const framework::NetPacket& packet);
    void OnEntityHidden(const net::Msg0711& m);
    void OnEntityMoved(const net::Msg0712& m);
    void OnEntityShown(const net::Msg0713& m);
    void OnPairList(const framework::NetPacket& packet);
    void OnEffect(const net::Msg0710& m);
    void OnActiveFlag(const net::Msg0771& m);
    void OnItemUsed(const net::Msg0775& m);
    void OnRecord(const net::Msg0776& m);

    // Asks the window manager to close the guide window.
    static void CloseGuideWindow();

private:
    void SendOn(net::MessageBase& message);
    void EntityShown(int64_t id, bool shown);
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module96Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module96Proxy> proxy;
};

void RegisterModule96();
// Registers its test scenes (client --scene list names them).
void RegisterModule96Scenes();

}  // namespace features
