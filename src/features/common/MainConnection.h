// The main game connection, or none before the session has made its
// connections (the registry would throw for the default name then).
#pragma once

#include <memory>

#include "framework/connection/NetworkSession.h"

namespace features {

inline std::shared_ptr<framework::IConnection> MainConnectionIfAny() {
    if (!framework::ConnectionRegistry::Factory()) return nullptr;
    return framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
}

}  // namespace features
