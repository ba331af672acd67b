// Module85: a track of collectable 3D models raised step by step (nine
// steps to a stage, level 108 the top), the model in use, and the model
// collection. The command turns nine notifications into requests (one of
// them the game-wide price query), the proxy turns ten replies into
// notifications; Module85Window shows the track, Module85ModelWindow the
// collection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module85/Module85Data.h"
#include "features/module85/Module85Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0094;
class Msg0096;
class Msg0604;
class Msg0605;
class Msg0838;
class Msg0852;
class Msg0854;
}  // namespace net

namespace features {

struct Module85Note {
    static constexpr framework::NotificationDef<> InfoRequest{"Module85.InfoRequest"};
    static constexpr framework::NotificationDef<> StartRequest{"Module85.StartRequest"};
    static constexpr framework::NotificationDef<> StopRequest{"Module85.StopRequest"};
    static constexpr framework::NotificationDef<int32_t> UseModelRequest{"Module85.UseModelRequest"};
    // 0 pays with items, 1 with currency.
    static constexpr framework::NotificationDef<int32_t> StepRequest{"Module85.StepRequest"};
    static constexpr framework::NotificationDef<> RequestModelList{"Module85.RequestModelList"};
    static constexpr framework::NotificationDef<int32_t> ActivateModel{"Module85.ActivateModel"};
    static constexpr framework::NotificationDef<> DeactivateModel{"Module85.DeactivateModel"};
    static constexpr framework::NotificationDef<Module85Progress> ProgressChanged{"Module85.ProgressChanged"};
    static constexpr framework::NotificationDef<> Started{"Module85.Started"};
    static constexpr framework::NotificationDef<> Stopped{"Module85.Stopped"};
    static constexpr framework::NotificationDef<> ModelUsed{"Module85.ModelUsed"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0096>> StepResult{"Module85.StepResult"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0854>> ModelUpdate{"Module85.ModelUpdate"};
    static constexpr framework::NotificationDef<int32_t> ActiveModel{"Module85.ActiveModel"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0838>> ModelList{"Module85.ModelList"};
    static constexpr framework::NotificationDef<int32_t> ModelSelect{"Module85.ModelSelect"};
};

class Module85Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule85ProxyName;

    Module85Proxy();
    void OnRegister() override;

    void SendCommand(int32_t id);
    void SendUseModel(int32_t v);
    void SendStep(int32_t v);
    void SendSelect(int32_t v);
    void SendPriceQuery(const net::Msg0604& m);

    void OnProgress(const net::Msg0094& m);
    void OnStepResult(const net::Msg0096& m);
    void OnStarted(const framework::NetPacket&);
    void OnStopped(const framework::NetPacket&);
    void OnFinished(const framework::NetPacket&);
    void OnPrice(const net::Msg0605& m, const framework::NetPacket& packet);
    void OnModelList(const net::Msg0838& m);
    void OnActiveModel(const net::Msg0852& m);
    void OnModelUpdate(const net::Msg0854& m);
    void OnWindowReply(const framework::NetPacket&);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module85Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module85Proxy> proxy;
};

void RegisterModule85();
// Registers its test scenes (client --scene list names them).
void RegisterModule85Scenes();

}  // namespace features
