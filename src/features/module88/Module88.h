// Module88, the module that owns the player's items: its command (the one
// entry through which the client asks for item requests and through which
// the bag lists reach the item catalog), its mediator (the bag window's
// thirteen notifications) and its proxy (the item replies of the server and
// the item requests). Names and body keys: features/items/ItemNames.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/module36/Module36Data.h"
#include "features/module38/Module38State.h"
#include "features/module88/Module88Names.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"

namespace net {
class MessageBase;
class Msg0035;
class Msg0036;
class Msg0037;
class Msg0038;
class Msg0039;
class Msg0040;
class Msg0041;
class Msg0429;
class Msg0430;
class Msg0506;
class Msg1014;
class Msg1015;
}  // namespace net

namespace framework {
class IConnection;
}

namespace features {

// Module21's store (container 7): a whole list, changes, removals. None
// installed: the store's lists are dropped.
class IModule21Store {
public:
    static constexpr const char* kServiceName = "features::IModule21Store";
    virtual ~IModule21Store() = default;
    virtual void StoreLoadAll(const net::Msg0035& m) = 0;
    virtual void StoreUpdate(const net::Msg0040& m) = 0;
    virtual void StoreRemove(const net::Msg0039& m) = 0;
};

// The kind-3 item store's change sets (Module73's looks on the own
// character). None installed: they are dropped.
class IKind3ItemChanges {
public:
    static constexpr const char* kServiceName = "features::IKind3ItemChanges";
    virtual ~IKind3ItemChanges() = default;
    virtual void Kind3ApplyChanges(const ItemChangeSet* set) = 0;
};

// What the item module asks of the modules above it: whether Module36's
// second window is open. The default (none installed) answers false.
class IItemModuleHooks {
public:
    static constexpr const char* kServiceName = "features::IItemModuleHooks";
    virtual ~IItemModuleHooks() = default;
    virtual bool Module36SecondWindowOpen() { return false; }
};

// Module52's popup (its name dialog), which the server's delayed refresh
// closes; Module52 installs it. Fallback (none installed): no such popup is
// open.
class IModule52Popup {
public:
    static constexpr const char* kServiceName = "features::IModule52Popup";
    virtual ~IModule52Popup() = default;
    // Hides the popup when it exists; never makes one.
    virtual void CloseModule52Popup() = 0;
};

// The index tables of containers 5 and 6: Index to item, or null. A slot
// without a key is empty as well. Container 5 holds the slots of the slot
// panels: its table is Module38State::Slots.
struct ItemTableKind5 {
    static inline ItemTable& table = Module38State::Slots;
};
// Container 6 is Module36's store: its table is Module36Data::store.
struct ItemTableKind6 {
    static inline ItemTable& table = Module36Data::store;
};

class Module88Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module88Proxy";
    // Where the player's remembered answer to the offer is kept.
    static constexpr const char* OfferKey = "Module88.Offer";
    // The hub keys of the body-less replies.
    static constexpr int32_t kEmptyReplyA = names::kModule88EmptyReplyAId;
    static constexpr int32_t kEmptyReplyB = names::kModule88EmptyReplyBId;
    static constexpr int32_t kSelectionSent = names::kModule88SelectionSentReplyId;
    static constexpr int32_t kSelectionConfirmed = names::kModule88SelectionConfirmedReplyId;
    static constexpr int32_t kDelayedRefresh = names::kModule88DelayedRefreshReplyId;
    // The twelve-slot draw's claim and the server's next target.
    static constexpr int32_t kSlotDrawClaim = 431;
    static constexpr int32_t kSlotDrawTarget = 430;

    Module88Proxy();
    // Binds the reply handlers (once per proxy).
    void OnRegister() override;

    // ---- requests (a body without a key the sender reads, or with a value
    // of another type, throws std::invalid_argument and sends nothing)
    void SendMsg0027(int32_t v);
    void SendMsg0028(const BodyTable& body);
    void SendMsg0029(const BodyTable& body);
    void SendMsg0030(int32_t v);
    void SendMsg0032(const BodyTable& body);
    void SendMsg0033(const BodyTable& body);
    void SendMsg0034(const BodyTable& body);
    void SendSelection();
    void SendMsg0428(int32_t v);
    void SendMsg0431(int32_t v);
    void SendMsg0618(int32_t v, const std::string& text);
    void SendMsg0744(int32_t v);
    // Answers the stored offer (the offer popup's confirm button).
    void ConfirmOffer();

    // ---- replies
    void OnItemList(const net::Msg0035& m);
    void OnSlotInfo(const net::Msg0036& m);
    void OnSlotCount(const net::Msg0037& m);
    void OnItemCreated(const net::Msg0038& m);
    void OnItemsChanged(const net::Msg0040& m, const framework::NetPacket& packet);
    void OnItemsRemoved(const net::Msg0039& m, const framework::NetPacket& packet);
    void OnBalances(const net::Msg0041& m);
    void OnMsg0429(const net::Msg0429& m);
    void OnMsg0430(const net::Msg0430& m);
    // A claim of the twelve-slot draw answered with a result code other than 0.
    void OnSlotDrawRefused(const engine::Value& packet);
    // The offer reply: a payload that is no offer leaves no offer stored.
    void OnOfferPacket(const engine::Value& packet);
    void OnOffer(const net::Msg0506& m);
    void OnEmptyReplyA(const engine::Value& packet);
    void OnEmptyReplyB(const engine::Value& packet);
    void OnSelectionSent(const engine::Value& packet);
    void OnSelectionConfirmed(const engine::Value& packet);
    void OnDelayedRefresh(const engine::Value& packet);
    void PostDelayedRefresh();

    bool askFlag = false;

    // The entry of a server record in container c (details, set record).
    static std::shared_ptr<ItemGroupEntry> EntryOf(const net::Msg1014& e, int32_t c, bool withStatRecord);
    static std::shared_ptr<ItemListPair> PairOf(const net::Msg1015& d, bool withFourth);
    static void FillPair(ItemListPair& pair, const net::Msg1015& d, bool withFourth);
    // The details' gem, nested and extra-attribute lists into the pair.
    static void FillStatLists(ItemListPair& pair, const net::Msg1015& d);

private:
    void BuildIndexTable(const net::Msg0035& m, int32_t c);
    void BuildItemList(const net::Msg0035& m, int32_t c);
    void PostChangeSet(const BodyTable& body, const char* tag);
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection;
    bool listening = false;
};

class Module88Command : public framework::Command {
public:
    Module88Command();
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module88Proxy> proxy;
};

// The bag window's reactions, as the mediator calls them.
class IModule88Window {
public:
    virtual ~IModule88Window() = default;
    virtual void OnListDone() = 0;
    virtual void OnSlotInfo(const BodyTable* body) = 0;
    virtual void OnSlotCount() = 0;
    virtual void OnRefreshAll() = 0;
    virtual void OnCountChanged() = 0;
    virtual void OnItemChanged(const ItemChangeSet* set) = 0;
    virtual void OnBalances() = 0;
    virtual void OnTimer(int32_t v) = 0;
    virtual void OnItemPlaced(int32_t id) = 0;
    virtual void OnDelayedRefresh() = 0;
    virtual void OnOpenPanel() = 0;
    virtual void OnRefreshView() = 0;
    virtual void OnLoadBundle(int32_t v) = 0;
};

class Module88Mediator : public framework::Mediator {
public:
    static constexpr const char* NAME = "Module88Mediator";
    explicit Module88Mediator(std::shared_ptr<IModule88Window> view);
    std::shared_ptr<IModule88Window> Window() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The command under its fifteen names and the proxy in their start-up slots.
void RegisterModule88();
// Registers its test scenes (client --scene list names them).
void RegisterModule88Scenes();
// The item module's own hooks: Module36's storage window's state.
void InstallModule88Services();

}  // namespace features
