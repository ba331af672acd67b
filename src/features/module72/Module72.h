// Module72: a three-tab list of priced entries, opened from Module71's
// window. Its command turns the window's tab request into a list request,
// its proxy turns the list reply into Module92 entries and passes a row
// update on; its mediator hands both, and the own amounts' changes, to the
// window (Module72Window.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module72/Module72Names.h"
#include "features/module92/Module92Shared.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0770;
class Msg1028;
}  // namespace net

namespace features {

class Module72Window;

// A row update: the tab it belongs to and the row.
struct Module72RowUpdate {
    int32_t Kind = 0;
    std::shared_ptr<net::Msg1028> Row;
};

struct Module72Note {
    static constexpr framework::NotificationDef<int32_t> RequestTab{names::kModule72RequestTabNote};
    static constexpr framework::NotificationDef<std::vector<Module92Entry>> ListReceived{
        names::kModule72ListReceivedNote};
    static constexpr framework::NotificationDef<Module72RowUpdate> RowUpdated{names::kModule72RowUpdatedNote};
};

// What Module72 needs of Module71's window, which hides its model while
// this window is open (none installed: there is no model to show again).
class IModule72Neighbours {
public:
    static constexpr const char* kServiceName = "features::IModule72Neighbours";
    virtual ~IModule72Neighbours() = default;
    // Module71's window exists: its model is shown again.
    virtual void ShowModule71Model() = 0;
};

// The entry of a row: the item id as text, the price and its currency,
// the tab, the limit and what is used of it, the value pairs.
Module92Entry Module72EntryOf(const net::Msg1028& row, int32_t tab);

class Module72Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule72ProxyName;

    Module72Proxy();
    void OnRegister() override;

    void SendMsg0714(int32_t tab);
    // A failed list reply shows its notice; a failed update is dropped.
    void OnMsg0718(const framework::NetPacket& packet);
    void OnMsg0770(const net::Msg0770& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module72Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module72Proxy> proxy;
};

class Module72Mediator : public WindowMediator<Module72Window> {
public:
    static constexpr const char* NAME = names::kModule72MediatorName;
    explicit Module72Mediator(Module72Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule72();
// Registers its test scenes (client --scene list names them).
void RegisterModule72Scenes();

}  // namespace features
