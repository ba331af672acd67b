// The main game connection, or none before the session has made its
// connections (the registry would throw for the default name then).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "net/Message.h"

namespace features {

inline std::shared_ptr<framework::IConnection> MainConnectionIfAny() {
    return framework::ConnectionRegistry::Find(framework::ConnectionRegistry::DefaultName);
}

// The main connection as a proxy made at start-up takes it: a warning
// naming the owner, and none, while the registry cannot give it yet.
inline std::shared_ptr<framework::IConnection> MainConnectionAtStart(const char* owner) {
    auto connection = MainConnectionIfAny();
    if (!connection) engine::Debug::LogWarning(std::string(owner) + " without the main connection yet");
    return connection;
}

// Sends on the main connection, taken from the registry on first use and
// kept by the caller; before the session has made it the message is
// dropped with a log line.
inline void SendOnMainConnection(std::shared_ptr<framework::IConnection>& kept, net::MessageBase& message) {
    if (!kept) kept = MainConnectionIfAny();
    if (!kept) {
        engine::Debug::Log(std::string("no game connection; ") + message.Type().name + " dropped");
        return;
    }
    kept->Send(message);
}

// The same for a body-less command request.
inline void SendOnMainConnection(std::shared_ptr<framework::IConnection>& kept,
                                 const framework::ICommandRequest& request) {
    if (!kept) kept = MainConnectionIfAny();
    if (!kept) {
        engine::Debug::Log("no game connection; command request " + std::to_string(request.CommandId()) + " dropped");
        return;
    }
    kept->Send(request);
}

}  // namespace features
