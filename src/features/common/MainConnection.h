// The main game connection, or none before the session has made its
// connections (the registry would throw for the default name then).
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/connection/NetworkSession.h"

namespace features {

inline std::shared_ptr<framework::IConnection> MainConnectionIfAny() {
    if (!framework::ConnectionRegistry::Factory()) return nullptr;
    return framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
}

// The main connection as a proxy made at start-up takes it: a warning
// naming the owner, and none, while the registry cannot give it yet.
inline std::shared_ptr<framework::IConnection> MainConnectionAtStart(const char* owner) {
    try {
        return framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(owner) + " without the main connection yet: " + e.what());
        return nullptr;
    }
}

// Sends on the main connection, taken from the registry on first use and
// kept by the caller (the registry throws before the session has made it).
inline void SendOnMainConnection(std::shared_ptr<framework::IConnection>& kept, net::MessageBase& message) {
    if (!kept) kept = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    kept->Send(message);
}

}  // namespace features
