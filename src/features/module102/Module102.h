// The request senders of the Module102 proxy, and the class-wide access
// through which scene and feature code reach them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace features {

// The request senders of the Module102 proxy.
class IModule102Requests {
public:
    virtual ~IModule102Requests() = default;
    virtual void SendMsg0008(const std::vector<engine::Vector2>& points, int32_t value) = 0;
    virtual void SendMsg0054(const engine::Value& routeRecord) = 0;
    virtual void SendMsg0863(int64_t id) = 0;
    virtual void SendMsg0311(int64_t id) = 0;
    virtual void SendRequest10400010() = 0;
    virtual void SendRequest10400011() = 0;
    virtual void SendRequest10400706() = 0;
    virtual void SendRequest10400703() = 0;
    virtual void SendMsg0504(int32_t value) = 0;
    virtual void SendMsg0246(int32_t value) = 0;
    virtual void SendMsg0407(int32_t kind, int32_t value) = 0;
    virtual void SendMsg0055(const engine::Value& table) = 0;
    virtual void SendMsg0477(int32_t value) = 0;
    virtual void SendMsg0653(int64_t id, float x, float y) = 0;
};

// Scene and feature code reach the Module102 proxy's senders through here;
// the proxy's constructor stores itself (replacing the one before) and its
// destructor takes itself out again. Calling with no proxy stored throws.
class Module102Requests {
public:
    static void SetProxy(IModule102Requests* proxy);
    // Forgets the proxy if it is the one stored.
    static void ClearProxy(const IModule102Requests* proxy);
    static bool HasProxy();

    static void SendMsg0008(const std::vector<engine::Vector2>& points, int32_t value);
    static void SendMsg0054(const engine::Value& routeRecord);
    static void SendMsg0863(int64_t id);
    static void SendMsg0311(int64_t id);
    static void SendRequest10400010();
    static void SendRequest10400011();
    static void SendRequest10400706();
    static void SendRequest10400703();
    static void SendMsg0504(int32_t value);
    static void SendMsg0246(int32_t value);
    static void SendMsg0407(int32_t kind, int32_t value);
    static void SendMsg0055(const engine::Value& table);
    static void SendMsg0477(int32_t value);
    static void SendMsg0653(int64_t id, float x, float y);

private:
    static IModule102Requests& Proxy();
};

// Nothing to register until the module's proxy exists: the proxy stores
// itself in Module102Requests when it is made.
void RegisterModule102();

}  // namespace features
