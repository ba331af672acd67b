// Opening, closing and toggling windows by their registry name
// (OpenWindowCommand), the map request command, and the class-wide access to
// the Module102 proxy's request senders.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "framework/mvc/Facade.h"

namespace framework {

class LoadParam;

// The body of the window-open notification.
struct WindowOpenRequest {
    std::string windowName;    // registry name in the component registry
    int32_t openArgument = 0;  // passed to Open; -1 makes the request close-only
    int32_t mode = 0;          // 0 toggle, 1 open only, 2 close only
    engine::Vector3 position{};
    bool operator==(const WindowOpenRequest&) const = default;
};

// A window or panel that the component registry creates by name (the game
// UI widgets' RegisteredView implements it).
class IRegisteredView {
public:
    virtual ~IRegisteredView() = default;
    virtual bool IsOpen() const = 0;
    virtual engine::Vector3 OpenPosition() const = 0;
    virtual void SetOpenPosition(float x, float y, float z) = 0;
    virtual void Open(int32_t openArgument) = 0;
    virtual void Close() = 0;
    // Names the view's game object.
    virtual void SetObjectName(const std::string& name) = 0;
};

class OpenWindowCommand : public Command {
public:
    // Registry names the command treats specially.
    static constexpr const char* kGuideWindowName = "GuideWindow";
    static constexpr const char* kModule65WindowName = "Module65Window";
    static constexpr const char* kSharedAtlasFolder = "atlas";

    void Execute(INotification& notification) override;
    // Completion of the atlas request for Module65Window: nothing to do.
    static void OnPreloaded(LoadParam& loaded) {}
};

// Sends the own character's map request through the Module101 proxy.
class IMapRequestSender {
public:
    virtual ~IMapRequestSender() = default;
    virtual void SendMapRequest(int32_t mapId) = 0;
};
inline constexpr const char* kModule101ProxyName = "Module101Proxy";

class Module101RequestCommand : public Command {
public:
    // Needs the own character and the registered Module101 proxy; without
    // them it throws std::logic_error.
    void Execute(INotification& notification) override;
};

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

}  // namespace framework
