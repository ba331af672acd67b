// Module66: the choice of one of three kinds (the cards of Module66Window),
// the target player the server names, and the walk to a player the server
// locates. Its command turns four notifications into requests, its proxy
// handles five replies, its mediator passes the reported count to the
// window. The shared state is features/module66/Module66Data.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module65/Module65Names.h"
#include "features/module66/Module66Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0574;
class Msg0592;
class Msg0761;
}  // namespace net

namespace features {

class Module66Window;

struct Module66Note {
    static constexpr framework::NotificationDef<> RequestState{Module66Notes::RequestState};
    static constexpr framework::NotificationDef<int32_t> ChooseKind{Module66Notes::ChooseKind};
    static constexpr framework::NotificationDef<> LocateTarget{Module66Notes::LocateTarget};
    static constexpr framework::NotificationDef<> RequestExtra{Module66Notes::RequestExtra};
    static constexpr framework::NotificationDef<int32_t> CountArrived{Module66Notes::CountArrived};
    static constexpr framework::NotificationDef<std::shared_ptr<framework::PlayerData>> PlayerFound{
        Module66Notes::PlayerFound};
};

// Walks the local player (a hook, so that the rule runs without a scene).
class IModule66Walker {
public:
    static constexpr const char* kServiceName = "features::IModule66Walker";
    virtual ~IModule66Walker() = default;
    // Whether the local player may walk (it exists and is not dead).
    virtual bool CanWalk() const = 0;
    virtual void WalkTo(float x, float y) = 0;
};

class Module66Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule66ProxyName;

    Module66Proxy();

    void SendKind(int32_t kind);
    void RequestState();
    void RequestLocate();
    void RequestExtra();

    void OnCloseRequest(const framework::NetPacket& packet);
    void OnTargetAssigned(const net::Msg0761& m);
    void OnCount(const net::Msg0574& m);
    void OnPlayerRecord(const net::Msg0592& m);
    void OnTargetCleared(const framework::NetPacket& packet);

private:
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module66Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module66Proxy> proxy;
};

class Module66Mediator : public WindowMediator<Module66Window> {
public:
    static constexpr const char* NAME = names::kModule66MediatorName;
    explicit Module66Mediator(Module66Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule66();
// Registers its test scenes (client --scene list names them).
void RegisterModule66Scenes();
// The walker over the main scene's local player.
void InstallModule66Services();

}  // namespace features
