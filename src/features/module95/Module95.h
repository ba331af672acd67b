// Module95, the partner status window's module: its notifications, the
// proxy that sends its three command requests and its value request and
// handles the status and end replies, and the command that maps the
// notifications onto the proxy. The choice window is
// Module95ChoiceWindow.h; what it shares with Module96 is
// features/module96/Module96State.h and Module95Notes.h.
#pragma once

#include <cstdint>
#include <memory>

#include "features/module95/Module95Names.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Notifications.h"

namespace net {
class MessageBase;
class Msg0706;
}  // namespace net

namespace framework {
class IConnection;
}

namespace features {

struct Module95StatusNote {
    static constexpr framework::NotificationDef<> Status{names::kModule95StatusNote};
    static constexpr framework::NotificationDef<> ActionOne{names::kModule95ActionOneNote};
    static constexpr framework::NotificationDef<> ActionTwo{names::kModule95ActionTwoNote};
    // The status record (none when the payload did not decode).
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0706>> Record{names::kModule95RecordNote};
};

class Module95Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module95Proxy";

    Module95Proxy();
    void OnRegister() override;

    void RequestStatus();
    void RequestActionOne();
    void RequestActionTwo();
    void SendValue(int32_t value);

    void OnStatusReply(const framework::NetPacket& packet);
    void OnEndReply(const framework::NetPacket& packet);
    // The answers to a gift of the item cells: its refusal under the gift's
    // own id, or the announcement of the own character's item use.

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module95Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

// The command, the proxy and the windows.
void RegisterModule95();
// Registers its test scenes (client --scene list names them).
void RegisterModule95Scenes();
// The two-model scene for Module96 and the gift window's purchase.
void InstallModule95Services();
// The choice window's registry name and class.
void RegisterModule95ChoiceWindow();
// The status window's and the gift window's registry names and classes.
void RegisterModule95Window();
void RegisterModule95GiftWindow();

}  // namespace features
