// Module101's request of the own character's map: the notification, the
// command that sends the request through the module's proxy, and the
// sender interface that the proxy implements.
#pragma once

#include <cstdint>

#include "framework/mvc/Facade.h"

namespace features {

inline constexpr const char* kModule101RequestNotification = "Module101Request";
inline constexpr const char* kModule101ProxyName = "Module101Proxy";

// Sends the own character's map request (Module101Proxy).
class IMapRequestSender {
public:
    virtual ~IMapRequestSender() = default;
    virtual void SendMapRequest(int32_t mapId) = 0;
};

class Module101RequestCommand : public framework::Command {
public:
    // Needs the own character and the registered Module101 proxy; without
    // them it throws std::logic_error.
    void Execute(framework::INotification& notification) override;
};

// Sends the body-less request 10400108 on the main connection (nothing
// while the connection is down); the map id is not part of it.
class Module101Proxy : public framework::Proxy, public IMapRequestSender {
public:
    static constexpr int32_t kMapRequestCommand = 10400108;
    Module101Proxy();
    void SendCommand();
    void SendCommandAgain() { SendCommand(); }
    void SendMapRequest(int32_t mapId) override;
};

// The request command under its notification (the application facade
// registers it beside its own commands) and the proxy in its start-up slot.
void RegisterModule101();

}  // namespace features
