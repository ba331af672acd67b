// Module43, owned scene objects in three groups and two player lists: the
// notifications, the proxy (the group request, the list and player-list
// requests, the entry list and player lists replies), the command and the
// two mediators. The shared entry data is features/module43/Module43Data.h;
// the windows are Module43Windows.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module43/Module43Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class Msg0521;
class Msg0620;
class Msg1105;
}  // namespace net

namespace features {

class Module43Window;
class Module43SecondWindow;

// One player of the player lists reply.
struct Module43Player {
    int64_t playerId = 0;
    std::string name;
    int32_t numberA = 0, numberB = 0, numberC = 0;  // fields 3, 4 and 5
    int32_t walkable = 0;                           // non-zero: the player may be walked to
    int32_t portrait = 0;
    std::string textLine;

    static Module43Player From(const net::Msg1105& m);
    bool operator==(const Module43Player&) const = default;
};

struct Module43PlayerLists {
    std::vector<Module43Player> first, second;
};

struct Module43Note {
    // The group number 1-3.
    static constexpr framework::NotificationDef<int32_t> RequestGroup{"Module43Note.RequestGroup"};
    static constexpr framework::NotificationDef<> RequestList{"Module43Note.RequestList"};
    static constexpr framework::NotificationDef<> RequestPlayerLists{"Module43Note.RequestPlayerLists"};
    static constexpr framework::NotificationDef<> DetailChanged{"Module43Note.DetailChanged"};
    static constexpr framework::NotificationDef<Module43PlayerLists> PlayerListsArrived{
        "Module43Note.PlayerListsArrived"};
    static constexpr framework::NotificationDef<> WindowClosed{"Module43Note.WindowClosed"};
};

// The tracker panel of the main screen, when one is shown. Fallback: none.
class IModule43Tracker {
public:
    static constexpr const char* kServiceName = "features::IModule43Tracker";
    virtual ~IModule43Tracker() = default;
    virtual bool Exists() const = 0;
    virtual void RefreshList() = 0;
    virtual void SetTarget(int64_t entityId) = 0;
    virtual int64_t NavigationTargetId() const = 0;
};

class Module43Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule43ProxyName;
    Module43Proxy();
    void SendGroupRequest(int32_t group);
    void RequestList();
    void RequestPlayerLists();
    void HandleEntryList(const net::Msg0521& m);
    void HandlePlayerLists(const net::Msg0620& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module43Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

class Module43Mediator : public WindowMediator<Module43Window> {
public:
    static constexpr const char* NAME = names::kModule43MediatorName;
    explicit Module43Mediator(Module43Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module43SecondMediator : public WindowMediator<Module43SecondWindow> {
public:
    static constexpr const char* NAME = names::kModule43SecondMediatorName;
    explicit Module43SecondMediator(Module43SecondWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The walk of the own character to a scene entity (the entry cells' and the
// player views'): false when the entity is not in the scene.
bool Module43WalkTo(int64_t entityId);

void RegisterModule43();
// Registers its test scenes (client --scene list names them).
void RegisterModule43Scenes();
// The entry cells' walk.
void InstallModule43Services();

}  // namespace features
