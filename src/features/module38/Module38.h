// Module38, the slot pages beside the bag: its notifications, its proxy
// (two body-less requests and three one-value requests, five replies) and
// its command. The slot table is features/module38/Module38State.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/module38/Module38Names.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0677;
class Msg0681;
}  // namespace net

namespace features {

struct Module38Note {
    static constexpr framework::NotificationDef<> Request01{"Module38Note.Request01"};
    static constexpr framework::NotificationDef<> Request03{"Module38Note.Request03"};
    // The decoded reply, or none when its payload did not decode.
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0677>> Msg0677Received{
        "Module38Note.Msg0677Received"};
    static constexpr framework::NotificationDef<> SlotsChanged{names::kModule38SlotsChangedNote};
};

class Module38Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule38ProxyName;
    Module38Proxy();
    void SendRequest01();
    void SendMsg0676(int32_t value);
    void SendRequest03();
    void SendMsg0680(int32_t value);
    void SendMsg0682(int32_t value);
    void OnMsg0677(const framework::NetPacket& packet);
    void OnReplyB(const framework::NetPacket&) {}
    void OnReplyC(const framework::NetPacket& packet);
    void OnMsg0681(const net::Msg0681& m);
    void OnReplyE(const framework::NetPacket&) {}
    // The notice of a Msg0681 reply.
    static std::string NoticeText(int32_t slotValue);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module38Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module38Proxy> proxy;
};

void RegisterModule38();
// Registers its test scenes (client --scene list names them).
void RegisterModule38Scenes();

}  // namespace features
