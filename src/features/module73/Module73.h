// Module73: the own character's look items (tried on and worn on the
// window's model) and its timed data records. What it keeps on a player's
// record (PlayerData.Module73Items, filled for the own character from the
// own-character record), its two records, its shared state
// (Module73Controller), its notifications, the command that turns nine
// request notifications into server requests, the proxy with those requests
// and fourteen reply handlers, and the window's mediator.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/items/ItemRecords.h"
#include "features/module73/Module73Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace engine {
class GameObject;
}
namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0144;
class Msg0146;
class Msg0148;
class Msg0149;
class Msg0209;
class Msg0211;
class Msg0212;
class Msg0221;
class Msg0223;
class Msg0381;
class Msg0452;
class Msg0454;
class Msg0948;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
}

namespace features {

// ---------------------------------------------------------------- records

// The per-item state that hangs under an item entry (the entry's
// details->extraRecord, which becomes the item's Extra): the item's extra
// record, whose configuration values the item data builder fills.
using Module73Item = framework::ItemSubRecord;
// The item record of an entry (null without details or record).
Module73Item* Module73ItemOf(const ItemGroupEntry* entry);

// A timed data record, named by a row of the module's data configuration.
struct Module73Data {
    int32_t Id = 0;
    int32_t Kind = 0;
    std::optional<std::string> TextA, TextB, TextC;
    int32_t Owned = 0;
    int32_t Amount = 0;
    int32_t FromIdList = 0;
    int32_t Current = 0;
    int32_t Selected = 0;
    int32_t Removed = 0;
};
using Module73DataPtr = std::shared_ptr<Module73Data>;

// PlayerData.Module73Items, in the record's module states: the own
// character's current record under kModule73OwnItemKey, and its value. The
// record is shared: the data list's row of the same record is this one.
struct Module73Items {
    std::map<int32_t, Module73DataPtr> Items;
    int32_t Value = 0;
};
Module73Items& Module73ItemsOf(framework::PlayerData& player);

// The key under which the own-character record's item is kept (the data
// slot of the item helpers' type constants).
inline constexpr int32_t kModule73OwnItemKey = 22;

// The body of the two list notifications: the group (2 and 11 the item
// lists, 22 the data list), the list's two values and its rows
// (std::shared_ptr<ItemGroupEntry> or Module73DataPtr).
struct Module73ListBody {
    int32_t group = 0;
    int32_t fieldA = 0;
    int32_t fieldB = 0;
    std::vector<engine::Value> items;
};

// An int-to-int table in the order its pairs arrived.
class Module73PairTable {
public:
    void Put(int32_t key, int32_t value);
    void Clear() { pairs_.clear(); }
    const std::vector<std::pair<int32_t, int32_t>>& Pairs() const { return pairs_; }

private:
    std::vector<std::pair<int32_t, int32_t>> pairs_;
};

// Data records by id text in insertion order (storing under a key keeps
// its place, removal keeps the order of the rest).
class Module73DataTable {
public:
    void Put(const std::string& key, Module73DataPtr data);
    Module73DataPtr Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    void Remove(const std::string& key);
    void Clear() { rows_.clear(); }
    const std::vector<std::pair<std::string, Module73DataPtr>>& Rows() const { return rows_; }

private:
    std::vector<std::pair<std::string, Module73DataPtr>> rows_;
};

// ---------------------------------------------------------------- shared state

class Module73Controller {
public:
    static inline std::map<std::string, std::shared_ptr<ItemGroupEntry>> entryTable;
    static inline Module73DataTable dataTable;
    static inline Module73PairTable limitTable;
    static inline Module73PairTable pairTable;
    static inline bool requestPending = false;
    static inline int32_t baseDepth = 0;
    static inline std::shared_ptr<framework::ItemData> selectedItem;
    static inline const std::vector<int32_t> hiddenIds{1000055, 1000056, 1000059, 1000060};
    static inline std::map<int32_t, std::shared_ptr<framework::ItemData>> lookSnapshot;
    static inline engine::Handle<uikit::UIAtlasSprite> tallFrame;
    static inline engine::Handle<uikit::UIAtlasSprite> wideFrame;
    static inline engine::Handle<uikit::UIAtlasSprite> badge;
    static std::shared_ptr<net::Msg0948> summary;

    static void PutData(const std::string& key, Module73DataPtr data) { dataTable.Put(key, std::move(data)); }
    static const framework::JsonValue* GetViewConfig();
    static const framework::JsonValue* GetDataConfig();
    // A new record of the id with its three texts; null without a row.
    static Module73DataPtr CreateData(int32_t id);
    static void AddWornItem(const std::shared_ptr<ItemGroupEntry>& entry);
    // Adds (the added tag) or removes the change set's general items in the
    // own character's worn-item table.
    static void ApplyItemChanges(const ItemChangeSet& record);
    static void ShowTallFrame(engine::GameObject* parent, bool show, int32_t z);
    static void ShowWideFrame(engine::GameObject* parent, bool show, int32_t z);
    static void ShowBadge(engine::GameObject* parent, bool show, int32_t z);

    // The own character (null before it arrives).
    static framework::LocalPlayerData* Own();
    // The two look slots and the data slot of the item helpers.
    static int32_t LookSlotA();
    static int32_t LookSlotB();
    static int32_t DataSlot();
    // Whether the own character wears the item id under one of the look slots.
    static bool WornInLookSlot(const std::string& idText);

    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> viewConfig;
    static inline std::shared_ptr<const framework::JsonValue> dataConfig;
};

// ---------------------------------------------------------------- notifications

struct Module73Note {
    using ItemPtr = std::shared_ptr<framework::ItemData>;
    using Summary = std::shared_ptr<const net::Msg0948>;
    using List = std::shared_ptr<const Module73ListBody>;
    // Requests (the command's nine).
    static constexpr framework::NotificationDef<ItemPtr> SendMsg0145{names::kModule73SendMsg0145Note};
    static constexpr framework::NotificationDef<ItemPtr> SendMsg0147{names::kModule73SendMsg0147Note};
    static constexpr framework::NotificationDef<> RequestInfo{names::kModule73RequestInfoNote};
    static constexpr framework::NotificationDef<int32_t> SendMsg0222{names::kModule73SendMsg0222Note};
    static constexpr framework::NotificationDef<Module73DataPtr> SendMsg0210{names::kModule73SendMsg0210Note};
    static constexpr framework::NotificationDef<Module73DataPtr> SendMsg0220{names::kModule73SendMsg0220Note};
    static constexpr framework::NotificationDef<ItemPtr> SendMsg0380{names::kModule73SendMsg0380Note};
    static constexpr framework::NotificationDef<int32_t> SendMsg0451{names::kModule73SendMsg0451Note};
    // What the proxy and the views tell the window.
    static constexpr framework::NotificationDef<Summary> SummaryChanged{names::kModule73SummaryChangedNote};
    static constexpr framework::NotificationDef<ItemPtr> ShowItem{names::kModule73ShowItemNote};
    static constexpr framework::NotificationDef<List> ItemListReceived{names::kModule73ItemListReceivedNote};
    static constexpr framework::NotificationDef<std::string> ItemChanged{names::kModule73ItemChangedNote};
    static constexpr framework::NotificationDef<List> DataListReceived{names::kModule73DataListReceivedNote};
    static constexpr framework::NotificationDef<Module73DataPtr> CurrentDataReceived{
        names::kModule73CurrentDataReceivedNote};
    static constexpr framework::NotificationDef<Module73DataPtr> DataChanged{names::kModule73DataChangedNote};
    // Body: the pair table as it stands after the data list.
    static constexpr framework::NotificationDef<Module73PairTable> PairTableReceived{
        names::kModule73PairTableReceivedNote};
    static constexpr framework::NotificationDef<> NamedSignal{names::kModule73NamedSignalNote};
    static constexpr framework::NotificationDef<ItemPtr> TryItem{names::kModule73TryItemNote};
    static constexpr framework::NotificationDef<bool> ToggleView{names::kModule73ToggleViewNote};
    // Heard by the shared item mediator (body: the item id).
    static constexpr framework::NotificationDef<int32_t> Msg0148Received{names::kModule73Msg0148ReceivedNote};
};

// ---------------------------------------------------------------- proxy and command

class Module73Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule73ProxyName;

    Module73Proxy();
    // The reply handlers are bound once the facade holds the proxy, so that
    // they follow its life (a replaced proxy hears nothing more).
    void OnRegister() override;

    void SendMsg0143(int32_t value);
    void SendMsg0145(const framework::ItemData& item);
    void SendMsg0147(const framework::ItemData& item);
    void RequestInfo();
    void SendMsg0222(int32_t value);
    void SendMsg0210(const Module73Data& data);
    void SendMsg0220(const Module73Data& data);
    void SendMsg0380(const framework::ItemData& item);
    void SendMsg0451(int32_t value);

    void OnMsg0144(const net::Msg0144& m);
    void OnMsg0146(const net::Msg0146& m);
    void OnMsg0148(const net::Msg0148& m);
    void OnMsg0149(const net::Msg0149& m);
    // The data list: the table is reset to the own current record whatever
    // the result code (ResetDataTable); a list of code 0 then fills it.
    void OnMsg0209Packet(const framework::NetPacket& packet);
    void OnMsg0209(const net::Msg0209& m);
    void ResetDataTable();
    void OnMsg0211(const net::Msg0211& m);
    void OnMsg0212(const net::Msg0212& m, const framework::NetPacket& packet);
    void OnMsg0221(const net::Msg0221& m);
    void OnMsg0223(const net::Msg0223& m);
    void OnMsg0381(const net::Msg0381& m);
    void OnAck(const framework::NetPacket& packet);
    void OnMsg0452(const net::Msg0452& m);
    void OnMsg0454(const net::Msg0454& m);
    void OnMsg0948(const net::Msg0948& m);

    // The two stages of the data popup's follow-up (main event channel).
    static void WaitForEvent();
    static void OpenFollowUpWindow();

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module73Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module73Proxy> proxy;
};

class Module73Window;

class Module73Mediator : public WindowMediator<Module73Window> {
public:
    static constexpr const char* NAME = names::kModule73MediatorName;
    explicit Module73Mediator(Module73Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// What Module73 calls in subsystems not built here. Fallback (none
// installed): the delayed item action does nothing, Module20's purchase
// view does not open, the item windows do not open.
class IModule73Neighbours {
public:
    static constexpr const char* kServiceName = "features::IModule73Neighbours";
    virtual ~IModule73Neighbours() = default;
    // The delayed use of an item (the item popup's use button).
    virtual void StartDelayedItemAction(const std::shared_ptr<framework::ItemData>&) {}
    // Module20's purchase view for the missing amount of a cost item.
    virtual void OpenPurchaseView(const std::shared_ptr<framework::ItemData>&) {}
    // The shared page key Module20 reads (the hint panel writes it).
    virtual void SetModule20PageKey(const std::string&) {}
};
IModule73Neighbours& Module73Neighbours();

// Whether Module96 is active (Module73's follow-up waits longer then).
// None installed: inactive.
class IModule96Activity {
public:
    static constexpr const char* kServiceName = "features::IModule96Activity";
    virtual ~IModule96Activity() = default;
    virtual bool Module96Active() = 0;
};

void RegisterModule73();
// Registers its test scenes (client --scene list names them).
void RegisterModule73Scenes();
// The kind-3 item changes on the looks, and the delayed item action and the
// purchase view of a missing cost item.
void InstallModule73Services();

}  // namespace features
