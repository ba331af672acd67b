// Module62 raises the upgrade level of one worn item step by step: its
// notifications and bodies, its proxy (the item-state and upgrade requests,
// their replies, the cover-shortfall question), its command and its
// mediator. The window is Module62Window.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/items/CoverShortfall.h"
#include "features/module62/Module62Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0111;
class Msg0234;
}  // namespace net

namespace features {

class Module62Window;

// An item as the requests name it: its id text (a decimal int32), its row
// value 3 (class) and row value 2 (key in its container).
struct Module62ItemKey {
    std::string itemId;
    int32_t rowValue3 = 0;
    int32_t itemB = 0;
};

struct Module62UpgradeBody {
    Module62ItemKey item;
    int32_t useCurrency = 0;
    int32_t variantA = 0;
    int32_t variantB = 0;
};

struct Module62Material {
    std::string itemId;
    int32_t count = 0;
};

// The item-state reply. The three cost values are there when the reply
// carried its costs, the shortfall cost when it carried one.
struct Module62ItemState {
    int32_t stateValue = 0;
    int32_t progress = 0;
    std::optional<int32_t> costA, costB, extraValue;
    std::optional<std::vector<Module62Material>> materials;
    std::optional<int32_t> shortfallCost;
};

struct Module62UpgradeResult {
    int32_t progress = 0;
    int32_t levelUp = 0;
    int32_t rowValue3 = 0;
    int32_t itemB = 0;
    std::optional<std::array<int32_t, 4>> upgradeState;
    std::vector<Module62Material> materials;
};

struct Module62Note {
    static constexpr framework::NotificationDef<Module62ItemKey> QueryItem{"Module62QueryItem"};
    static constexpr framework::NotificationDef<Module62UpgradeBody> Upgrade{"Module62Upgrade"};
    static constexpr framework::NotificationDef<Module62ItemState> ItemState{"Module62ItemState"};
    static constexpr framework::NotificationDef<Module62UpgradeResult> UpgradeResult{"Module62UpgradeResult"};
    // An upgrade reply that asked the cover question (the window's upgrade
    // buttons wait for a reply and are free again).
    static constexpr framework::NotificationDef<> UpgradeAnswered{"Module62UpgradeAnswered"};
};

class Module62Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module62ProxyName";

    Module62Proxy();

    void QueryItem(const Module62ItemKey& key);
    // A request of the player: kept for the cover question, then sent.
    void Upgrade(const Module62UpgradeBody& body);
    void OnItemState(const net::Msg0234& m);
    void OnUpgradeResult(const net::Msg0111& m);
    // The player (or the remembered yes) confirmed covering the shortfall:
    // the request that met it is sent once more, with the cover flag.
    void ConfirmCoverShortfall();

    // The cover flag the next request sends: 1 after a confirmation, then
    // the remembered answer of the cover question.
    int32_t coverConfirmed = 0;
    CoverShortfallOffer<Module62UpgradeBody> offer;

private:
    void Send(const Module62UpgradeBody& body);
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module62Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module62Proxy> proxy;
};

class Module62Mediator : public WindowMediator<Module62Window> {
public:
    static constexpr const char* NAME = names::kModule62MediatorName;

    explicit Module62Mediator(Module62Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule62();
// Registers its test scenes (client --scene list names them).
void RegisterModule62Scenes();

}  // namespace features
