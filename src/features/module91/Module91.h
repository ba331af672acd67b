// Module91, the paged offer shop: five pages, one offer each (two prices in
// two wallet amounts, a purchase count per price, a reward item). Its
// shared state and name tables, its notifications, the command that turns
// the page and purchase notifications into requests, the proxy that sends
// them and stores the offer, and the window's mediator.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/module91/Module91Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class ItemData;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0554;
class Msg0556;
}  // namespace net

namespace features {

class Module91Window;

struct Module91PurchaseArgs {
    int32_t pageIndex = 0;
    int32_t purchaseMode = 0;  // 0 first price, 1 second price
    bool operator==(const Module91PurchaseArgs&) const = default;
};

struct Module91Note {
    static constexpr framework::NotificationDef<int32_t> PageIndex{names::kModule91PageIndexNote};
    static constexpr framework::NotificationDef<Module91PurchaseArgs> Purchase{names::kModule91PurchaseNote};
    static constexpr framework::NotificationDef<> OfferUpdated{names::kModule91OfferUpdatedNote};
    static constexpr framework::NotificationDef<> PurchaseDone{names::kModule91PurchaseDoneNote};
    // A page name or a result effect's name.
    static constexpr framework::NotificationDef<std::string> PageSwitch{names::kModule91PageSwitchNote};
};

// The last offer, the purchase waiting for its result, the page a jump
// asked for, and the name tables of the pages and the selector's slots.
struct Module91State {
    static inline int32_t firstPrice = 0;   // in wallet amount 2
    static inline int32_t secondPrice = 0;  // in wallet amount 1
    static inline int32_t firstCount = 0;
    static inline int32_t secondCount = 0;
    static inline int32_t rewardAmount = 0;  // 0: a catalog item
    static inline std::shared_ptr<framework::ItemData> rewardItem;
    static inline int32_t pendingPurchaseMode = -1;
    static inline std::string pageKey = names::kModule91PageKey0;

    static constexpr int32_t kFirstPageText = 102205;
    static constexpr int32_t kPageCount = 5;

    static std::string SlotName(int32_t index);
    static std::string AltSlotName(int32_t index);
    static std::string PageName(int32_t index);
    static int32_t SlotIndex(const std::string* name);
    static int32_t SlotIndex(const std::string& name) { return SlotIndex(&name); }
    static int32_t PageIndex();
    static std::string PageText(int32_t index);
    static void ResetForTests();
};

class Module91Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule91ProxyName;
    // The frame number of rewards shown with their own icon.
    static constexpr int32_t kOwnIconFrame = 4;

    Module91Proxy();
    void OnRegister() override;

    void RequestOffer(int32_t pageIndex);
    void RequestPurchase(const Module91PurchaseArgs* args);

    // Both replies are heard whatever their code: a failed offer is logged,
    // a failed purchase ends the wait for its result.
    void OnOffer(const framework::NetPacket& packet);
    void OnPurchaseResult(const framework::NetPacket& packet);
    void ApplyOffer(const net::Msg0554& m);
    void ApplyPurchaseResult(const net::Msg0556& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module91Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module91Proxy> proxy;
};

class Module91Mediator : public WindowMediator<Module91Window> {
public:
    static constexpr const char* NAME = names::kModule91MediatorName;
    explicit Module91Mediator(Module91Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule91();
// Registers its test scenes (client --scene list names them).
void RegisterModule91Scenes();

}  // namespace features
