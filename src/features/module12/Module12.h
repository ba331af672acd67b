// Module12, the upgrade module: its proxy (the list, option, upgrade and
// item use requests; the list, entry change, open, value popup, player
// effect and item offer replies), its command and its registration. The
// data and configuration are features/module12/Module12Data.h; the window is
// Module12Window.h.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Value.h"
#include "features/module12/Module12Data.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
}

namespace features {

class Module12Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module12Proxy";

    Module12Proxy();

    void RequestList();
    void SelectOption(const Module12Choice& choice);
    void RequestUpgrade(const Module12Choice& choice);
    void UseItem(const Module12ItemUse& use);

    void OnList(const engine::Value& packet);
    void OnEntryChanged(const engine::Value& packet);
    void OnOpenRequest(const engine::Value& packet);
    void OnValuePopup(const engine::Value& packet);
    void OnPlayerEffect(const engine::Value& packet);
    void OnItemOffer(const engine::Value& packet);
    void OnItemOfferConfirmed();
    void OnItemOfferClosed();

    bool offerPending = false;
    int32_t offeredId = 0;

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module12Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module12Proxy> proxy;
};

void RegisterModule12();
// Jump 1010's target, and its installation.
class IModule12JumpTarget;
IModule12JumpTarget& Module12JumpTarget();
void InstallModule12Services();
// Registers its test scenes (client --scene list names them).
void RegisterModule12Scenes();

}  // namespace features
