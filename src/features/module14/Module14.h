// Module14, hub lists, paged boards and priced item grids: its
// notifications, its proxy (the hub data and item list requests, a Msg0911
// and a board page request; the item list, the two hub lists, the hub
// summary, a board page and the Msg0911 answer) and its command. The hub
// lists go to Module14Data (Module14Data.h), which the request hub's list
// view shows. The windows are in Module14Window.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module14/Module14Data.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0909;
class Msg0910;
class Msg0911;
class Msg0912;
class Msg0913;
class Msg0917;
class Msg0918;
class Msg1142;
}  // namespace net

namespace features {

struct Module14Note {
    static constexpr framework::NotificationDef<> RequestHubData{"Module14Note.RequestHubData"};
    static constexpr framework::NotificationDef<> RequestItemList{"Module14Note.RequestItemList"};
    // A new request is sent with the body's two fields (a board page
    // request: the board kind and the page number).
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0917>> RequestPage{
        "Module14Note.RequestPage"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0912>> ItemListData{
        "Module14Note.ItemListData"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0918>> PageData{"Module14Note.PageData"};
};

class Module14Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module14Proxy";

    Module14Proxy();
    void RequestHubData();
    void RequestItemList();
    void SendMsg0911(const net::Msg0911& body);
    void RequestPage(const net::Msg0917& body);

    void OnItemList(const framework::NetPacket& packet);
    void OnHubListA(const net::Msg0909& m);
    void OnHubListB(const net::Msg0910& m);
    void OnHubSummary(const net::Msg0913& m);
    void OnPage(const framework::NetPacket& packet);
    void OnSendResult(const framework::NetPacket& packet);

    // One hub entry of a Msg1142.
    static HubViewEntry EntryOf(const net::Msg1142& m);

private:
    void StoreHubList(int32_t key, std::vector<HubViewEntry> list);
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t command);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module14Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module14Proxy> proxy;
};

// The command for its four names, the proxy, the windows.
void RegisterModule14();
// Registers its test scenes (client --scene list names them).
void RegisterModule14Scenes();

}  // namespace features
