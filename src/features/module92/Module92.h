// Module92, the shop: its notifications, the command that turns the eight
// request notifications into requests, and the proxy that sends them and
// turns the replies into goods entries (Module92Entry) for the windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module20/Module20Data.h"
#include "features/module92/Module92Names.h"
#include "features/module92/Module92Shared.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/popup/PopupSupport.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0080;
class Msg0093;
class Msg0366;
class Msg0368;
class Msg0424;
class Msg0911;
class Msg1028;
}  // namespace net

namespace features {

using Module92Table = ui::KeyValueTable;
using Module92List = std::vector<Module92Entry>;

struct Module92Requests {
    static constexpr framework::NotificationDef<int32_t> List{names::kModule92ListRequestNote};
    static constexpr framework::NotificationDef<Module92Table> Table{names::kModule92TableRequestNote};
    static constexpr framework::NotificationDef<> MainShop{names::kModule92MainShopRequestNote};
    // The shop request is the shared entry request (a shop id).
    static constexpr framework::NotificationDef<Module92Table> Buy{names::kModule92BuyRequestNote};
    static constexpr framework::NotificationDef<std::string> Text{names::kModule92TextRequestNote};
    static constexpr framework::NotificationDef<Module92Table> Exchange{names::kModule92ExchangeRequestNote};
};

struct Module92Replies {
    static constexpr framework::NotificationDef<Module92List> GoodsList{names::kModule92GoodsListNote};
    static constexpr framework::NotificationDef<Module92List> MainShopList{names::kModule92MainShopListNote};
    // List-ready is the shared entry list.
    static constexpr framework::NotificationDef<Module92Table> Bought{names::kModule92BoughtNote};
    static constexpr framework::NotificationDef<> Done{names::kModule92DoneNote};
    static constexpr framework::NotificationDef<> Changed{names::kModule92ChangedNote};
    static constexpr framework::NotificationDef<std::shared_ptr<Module20Record>> EventRecord{
        names::kModule92EventRecordNote};
    // Module14's purchase (the goods priced in wallet amount 8).
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0911>> Module14Purchase{
        names::kModule92Module14PurchaseNote};
};

// What the event reply hands to the main screen's notice host (none
// installed: nothing is shown).
class IModule92EventHost {
public:
    static constexpr const char* kServiceName = "features::IModule92EventHost";
    virtual ~IModule92EventHost() = default;
    virtual void ShowRecord(const std::shared_ptr<Module20Record>& record) = 0;
};

class Module92Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule92ProxyName;

    Module92Proxy();
    void OnRegister() override;

    // Requests; a table without an entry, with a value of another type, or
    // with a text that is no 32-bit integer sends nothing.
    void RequestList(int32_t v);
    void RequestMsg0091(const Module92Table& table);
    void RequestDetail(int32_t goodsId);
    void RequestMainShop();
    void RequestShop(int32_t shopId);
    void RequestBuy(const Module92Table& table);
    void RequestMsg0423(const std::string& text);
    void RequestExchange(const Module92Table& table);

    void OnList(const net::Msg0093& m);
    void OnDone(const framework::NetPacket& packet);
    void OnChanged(const framework::NetPacket& packet);
    void OnOffer(const net::Msg0080& m);
    void OnShop(const net::Msg0366& m);
    void OnBought(const net::Msg0368& m);
    void OnEvent(const net::Msg0424& m);

    // The entry of a goods record of a shop list.
    static Module92Entry EntryOf(const net::Msg1028& record, int32_t shopId);

    // The tip choice the next buy request carries (set after each buy).
    static inline int32_t tipChoice = 0;

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module92Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module92Proxy> proxy;
};

void RegisterModule92();
// Registers its test scenes (client --scene list names them).
void RegisterModule92Scenes();
// The event record's host on Module20's count window.
// The shop records of jumps 8100 and 8200.
class IModule92JumpTarget;
IModule92JumpTarget& Module92JumpTarget();
void InstallModule92Services();

}  // namespace features
