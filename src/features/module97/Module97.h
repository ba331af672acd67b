// Module97, the party: the command that turns its eleven request
// notifications into requests and the proxy that sends them and follows
// the party replies into the own character's party state
// (PlayerData.Module97State, features/module97/Module97Data.h). The own
// character's team record (LocalPlayerData::TeamActive, TeamMembers), which
// the hostility rule reads, is kept in step with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module97/Module97Data.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"

namespace framework {
class IConnection;
class LocalPlayerData;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0197;
class Msg0198;
class Msg0199;
class Msg0251;
class Msg0252;
class Msg0267;
class Msg0300;
class Msg0309;
class Msg0418;
class Msg0738;
class Msg0739;
class Msg0740;
}  // namespace net

namespace features {

// Sets the party flag and copies the party into the own team record.
void SetInParty(framework::LocalPlayerData& own, bool inParty);

class Module97Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module97Proxy";

    Module97Proxy();
    // The reply handlers are bound once the facade holds the proxy, so a
    // replaced proxy hears nothing more.
    void OnRegister() override;

    // ---- requests
    void SendFlagged(int32_t flag);
    void SendCreate();
    void SendMsg0192(int64_t id);
    void SendMsg0193(int64_t id);
    void SendLeave();
    // A request table without a numeric kind or an int64 id sends nothing.
    void SendMsg0195(const Module97Request& request);
    void SendMsg0196(const Module97Request& request);
    void SendMsg0194(int64_t id);
    // Nothing for the own id or a text that is no decimal id.
    void SendMsg0297(const std::string& idText);
    void SendCommand10400009();
    void SendCommand10400008();

    // ---- replies
    void OnPartyList(const net::Msg0197& m);
    void OnRemoved(const net::Msg0251& m);
    void OnRequest(const net::Msg0198& m);
    void OnRequestAnswer(const net::Msg0199& m);
    void OnApplicationAdded(const net::Msg0309& m, const framework::NetPacket& packet);
    void OnApplicationRemoved(const net::Msg0252& m);
    void OnMemberIdChanged(const net::Msg0418& m, const framework::NetPacket& packet);
    void OnFailureReset(const framework::NetPacket& packet);
    void OnFormed(const framework::NetPacket& packet);
    void OnNoticeA(const framework::NetPacket& packet);
    void OnNoticeB(const framework::NetPacket& packet);
    void OnLeft(const framework::NetPacket& packet);
    void OnMemberProgress(const net::Msg0267& m);
    void OnMemberInfo(const net::Msg0738& m, const framework::NetPacket& packet);
    void OnMemberPosition(const net::Msg0740& m, const framework::NetPacket& packet);
    void OnMemberGone(const net::Msg0739& m, const framework::NetPacket& packet);
    void OnNoticeC(const framework::NetPacket& packet);
    void OnApplicationsRemoved(const net::Msg0300& m);

private:
    void Send(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module97Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

// Its part of the own-character record, its command and proxy slots.
void RegisterModule97();
// Registers its test scenes (client --scene list names them).
void RegisterModule97Scenes();

}  // namespace features
