// Module98, the own character's level feature: the command that turns its
// six request notifications into requests, and the proxy that sends them
// and turns the nine reply kinds into Module98State (Module98Data.h)
// and notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/module98/Module98Data.h"
#include "features/module98/Module98Names.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0185;
class Msg0208;
class Msg0449;
class Msg0528;
class Msg0667;
}  // namespace net

namespace features {

class Module98Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule98ProxyName;

    Module98Proxy();
    // Binds the reply handlers once the facade holds the proxy.
    void OnRegister() override;

    // ---- requests
    void RequestDetail();
    // The detail first, then the whole record.
    void RequestAll();
    // A level's rewards; refused while a level claim waits for its result.
    void ClaimLevel(int32_t level);
    // The items of a level; refused while an item claim waits for its reply.
    void ClaimItems(int32_t level);
    void SetChosenValue(int32_t value) { chosenValue = value; }
    void OpenWindow();

    // ---- replies (result code 0 only; the items-claimed reply ends the
    // claim's wait whatever its code)
    void OnDetailAck(const framework::NetPacket& packet);
    void OnStatus(const net::Msg0185& m);
    void OnItemList(const net::Msg0449& m);
    void OnItemsClaimed(const framework::NetPacket& packet);
    void OnRefreshNeeded(const framework::NetPacket& packet);
    void OnClaimResult(const net::Msg0208& m);
    void OnIgnored(const framework::NetPacket& packet);
    void OnClaimRefused(const net::Msg0528& m);
    void OnLevelUp(const net::Msg0667& m);

    // The value last chosen in the exchange confirmation.
    int32_t chosenValue = 0;

    // The reason text of a refusal (100-103; other reasons have none).
    static std::string RefusalText(int32_t reason);

private:
    void Send(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module98Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module98Proxy> proxy;
};

// Its command and proxy slots, the window's name and class.
void RegisterModule98();
// The level record the top-up window shows.
void InstallModule98Services();
// Registers its test scenes (client --scene list names them).
void RegisterModule98Scenes();

}  // namespace features
