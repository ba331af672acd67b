// Module71: a ranking, an invitation with its scene actor and a paid action.
// Its command turns five notifications into body-less command requests; its
// proxy handles eight replies (three become notifications for the window,
// one places the invitation's actor, one re-keys a scene actor, the rest
// show a notice, queue a prefab or close the guide window); its mediator
// passes the notifications to Module71Window (Module71Window.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module71/Module71Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0716;
class Msg0717;
class Msg0719;
class Msg0721;
class Msg0779;
}  // namespace net

namespace features {

class Module71Window;

struct Module71Note {
    static constexpr framework::NotificationDef<> RequestToggleAction{"Module71Note.RequestToggleAction"};
    static constexpr framework::NotificationDef<> RequestInfo{"Module71Note.RequestInfo"};
    static constexpr framework::NotificationDef<> RequestList{"Module71Note.RequestList"};
    static constexpr framework::NotificationDef<> RequestPaidAction{"Module71Note.RequestPaidAction"};
    static constexpr framework::NotificationDef<> RequestAcceptInvite{"Module71Note.RequestAcceptInvite"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0716>> InfoReceived{
        "Module71Note.InfoReceived"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0717>> RankingReceived{
        "Module71Note.RankingReceived"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0779>> ModelReceived{
        "Module71Note.ModelReceived"};
};

class Module71Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule71ProxyName;

    Module71Proxy();
    ~Module71Proxy() override;

    void RequestToggleAction();
    void RequestInfo();
    void RequestList();
    void RequestPaidAction();
    void RequestAcceptInvite();

    void OnMsg0716(const framework::NetPacket& packet);
    void OnMsg0717(const framework::NetPacket& packet);
    void OnActionDone(const framework::NetPacket& packet);
    // Handed to the invitation panel (Module71InvitePanel::OnMsg0719).
    void OnMsg0719(const framework::NetPacket& packet);
    // Reads no code: closes the guide window while an invitation panel exists.
    void OnInviteClosed(const framework::NetPacket& packet);
    void OnMsg0721(const framework::NetPacket& packet);
    void OnPrefabReply(const framework::NetPacket& packet);
    void OnMsg0779(const framework::NetPacket& packet);

    // An actor of the scene takes an id 100 lower (and animation state 4);
    // nothing for an id that names no actor.
    static void RekeyActor(int64_t id);

    // The reply handlers are bound once the facade holds the proxy.
    void OnRegister() override;

private:
    void Command(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
    bool bound_ = false;
};

class Module71Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    static const std::vector<std::string>& Names();
};

class Module71Mediator : public WindowMediator<Module71Window> {
public:
    static constexpr const char* NAME = names::kModule71MediatorName;
    explicit Module71Mediator(Module71Window* w);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule71();
// Registers its test scenes (client --scene list names them).
void RegisterModule71Scenes();
// What Module71 offers others: the Module71 window's model to the Module65
// lists (IModule71WindowView).
void InstallModule71Services();

}  // namespace features
