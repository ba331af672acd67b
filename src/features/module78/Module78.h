// Module78, the character module: the own character's attribute values,
// group line, display mode and equipped items follow the server. Its
// command turns nine notifications into requests or into the merge of the
// own equipment lists (with their set records and bonus percentages) into
// the equipment store; its proxy sends seven requests and handles seven
// replies; its mediator feeds the character window. The shared store is
// features/module78/Module78Data.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/ItemNames.h"
#include "features/items/ItemRecords.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "scene/combat/CombatNames.h"
#include "scene/main/MainSceneNames.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0232;
class Msg0372;
class Msg0432;
class Msg0648;
class Msg1090;
}  // namespace net

namespace features {

class Module78Window;

struct Module78Requests {
    // Sent by the main scene when it sets the own character up.
    static constexpr framework::NotificationDef<> RequestInfo{scene::mainnames::kCharacterInfoRequest};
    // Bodies: the item use's table (keys::Kind the container, int; keys::A
    // the item's identifier, decimal text; keys::Index its position, int).
    static constexpr framework::NotificationDef<BodyTable> Send118{names::kModule78Send118Note};
    static constexpr framework::NotificationDef<int32_t> Mode{scene::combat_names::kPkModeChangeNotification};
    static constexpr framework::NotificationDef<> RequestText{names::kModule78TextRequestNote};
    static constexpr framework::NotificationDef<> ReplyA{names::kModule78ReplyANote};
    static constexpr framework::NotificationDef<> ReplyB{names::kModule78ReplyBNote};
    static constexpr framework::NotificationDef<> ReplyC{names::kModule78ReplyCNote};
};

class Module78Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule78ProxyName;

    Module78Proxy();
    void OnRegister() override;

    void RequestInfo();
    void SendMsg0116(const BodyTable& body);
    void SendMsg0117(const BodyTable& body);
    void SendMsg0118(const BodyTable& body);
    void SendMode(int32_t mode);
    void RequestText();
    void RequestScore();

    void OnMsg0232(const net::Msg0232& m);
    void OnReplyA(const framework::NetPacket& packet);
    void OnReplyB(const framework::NetPacket& packet);
    void OnReplyC(const framework::NetPacket& packet);
    void OnMsg0372(const net::Msg0372& m, const framework::NetPacket& packet);
    void OnMsg0432(const net::Msg0432& m);
    void OnMsg0648(const net::Msg0648& m);

private:
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module78Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    // The merge of the own equipment list and its set records.
    static void MergeEquipment(const ItemGroupList& entries, const std::vector<std::shared_ptr<net::Msg1090>>* records);
    // The bonus percentages a matching set record gives an entry of that
    // stat key (the first for the listed key, the second for the other).
    static void ApplyBonus(ItemGroupEntry& entry, const net::Msg1090& record, const std::string& statKey);
    // Added entries are stored, others removed; each notifies its slot.
    static void ChangeEquipment(const ItemChangeSet& set);

    std::shared_ptr<Module78Proxy> proxy;
};

// The own character's values its scene entity reports (its first and
// second pool, its total value) become the values the character window
// shows, each telling the window; registered by the module's proxy.
class Module78OwnValues : public framework::Mediator {
public:
    static constexpr const char* NAME = names::kModule78OwnValuesName;
    enum class Kind { PoolOne, PoolTwo, Score };
    Module78OwnValues() : framework::Mediator(NAME) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
    static void Apply(Kind kind, int64_t value);
};

class Module78Mediator : public WindowMediator<Module78Window> {
public:
    static constexpr const char* NAME = names::kModule78MediatorName;
    explicit Module78Mediator(Module78Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule78();
// The own character's equipment view, when one is open (in the character
// window or the item catalogue's): its slots rebuilt from the equipment
// store, or its model preview given the own appearance.
void RefreshOpenEquipViewItems();
void RefreshOpenEquipViewModel();
// Registers its test scenes (client --scene list names them).
void RegisterModule78Scenes();
// The character module's hooks into the scene and the feature jumps.
void InstallModule78Services();

}  // namespace features
