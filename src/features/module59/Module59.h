// Module59: up to ten bag items handed to the server at once for the items
// it gives back, and one item handed in from the item list window. Its
// notifications, its proxy (the Msg0768 submit and its Msg0769 reply, the
// Msg0927 item request and its payload-less reply), its command and the
// mediator of its window (Module59Window.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/ItemListPanel.h"
#include "features/module59/Module59Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0769;
}

namespace features {

class Module59Window;

// The placed items split by their class (row value 3): 1 general, 2 equipment.
struct Module59SubmitBody {
    std::vector<std::shared_ptr<framework::ItemData>> generalItems, equipItems;
    bool operator==(const Module59SubmitBody&) const = default;
};

struct Module59Note {
    static constexpr framework::NotificationDef<Module59SubmitBody> Submit{names::kModule59SubmitNote};
    // The reply (code 0): its list of received items.
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0769>> Result{names::kModule59ResultNote};
};

class Module59Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule59ProxyName;
    Module59Proxy();

    // Msg0768: field 1 the equipment, field 2 the general items, each as
    // (row value 2, item id).
    void SendSubmit(const Module59SubmitBody& body);
    // Msg0927: item id, row value 3, row value 2. An id text that is no
    // decimal int32 sends nothing.
    void SendItemRequest(const Module59ItemBody& body);
    void OnSubmitReply(const framework::NetPacket& packet);
    void OnItemReply(const framework::NetPacket& packet);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module59Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module59Proxy> proxy;
};

class Module59Mediator : public WindowMediator<Module59Window> {
public:
    static constexpr const char* NAME = names::kModule59MediatorName;
    explicit Module59Mediator(Module59Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule59();
// Registers its test scenes (client --scene list names them).
void RegisterModule59Scenes();

}  // namespace features
