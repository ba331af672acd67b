// Module55: the lucky-draw page. Its static state (prize items, drawn items,
// rewards, winners records, the seven cost pairs and the draw counters),
// its notifications, and its command, proxy and mediator. The page asks the
// server for its state when it opens and for a draw at the start button;
// the proxy fills the state from the replies (under reply ids of the
// module's own) and tells the window what changed. The other names the
// command is registered for take no action. The window and its sub-views
// are Module55Window.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module55/Module55Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1047.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework

namespace features {

class Module55Window;

using Module55Item = std::shared_ptr<framework::ItemData>;

struct Module55Note {
    // --- to the command (which does nothing with them)
    static constexpr framework::NotificationDef<> Opened{names::kModule55OpenedNote};
    static constexpr framework::NotificationDef<> Start{names::kModule55StartNote};
    static constexpr framework::NotificationDef<> OpenedB{names::kModule55OpenedBNote};
    static constexpr framework::NotificationDef<> OpenedC{names::kModule55OpenedCNote};
    static constexpr framework::NotificationDef<> OpenedD{names::kModule55OpenedDNote};
    static constexpr framework::NotificationDef<> OpenedE{names::kModule55OpenedENote};
    static constexpr framework::NotificationDef<> CostTipA{names::kModule55CostTipANote};
    static constexpr framework::NotificationDef<> CostTipB{names::kModule55CostTipBNote};
    static constexpr framework::NotificationDef<> Extra{names::kModule55ExtraNote};
    static constexpr framework::NotificationDef<> SpareA{names::kModule55SpareANote};
    static constexpr framework::NotificationDef<> SpareB{names::kModule55SpareBNote};
    static constexpr framework::NotificationDef<> SpareC{names::kModule55SpareCNote};
    // --- to the mediator
    static constexpr framework::NotificationDef<> Refresh{names::kModule55RefreshNote};
    static constexpr framework::NotificationDef<> RefreshRingAndBoard{names::kModule55RefreshRingAndBoardNote};
    static constexpr framework::NotificationDef<> RefreshCost{names::kModule55RefreshCostNote};
    static constexpr framework::NotificationDef<> RefreshGrid{names::kModule55RefreshGridNote};
    static constexpr framework::NotificationDef<> RefreshBoard{names::kModule55RefreshBoardNote};
    static constexpr framework::NotificationDef<> RefreshRewards{names::kModule55RefreshRewardsNote};
    // The body is not used; a draw without an int body is ignored.
    static constexpr framework::NotificationDef<int32_t> Draw{names::kModule55DrawNote};
    static constexpr framework::NotificationDef<> Touch{names::kModule55TouchNote};
    static constexpr framework::NotificationDef<> Deselect{names::kModule55DeselectNote};
    static constexpr framework::NotificationDef<> SelectAll{names::kModule55SelectAllNote};
};

// The page's state, for the whole run, filled by Module55Proxy's replies
// (the layout, the result row's switch and the step target keep their
// starting values: no reply carries them).
struct Module55Data {
    static constexpr size_t kMaxRecords = 4;
    static constexpr int32_t kStepsPerDraw = 32;

    static inline std::vector<Module55Item> Items;
    static inline std::vector<Module55Item> Results;
    static inline std::vector<Module55Item> Rewards;
    static inline std::vector<Module55Item> PendingNotices;
    static inline std::vector<std::shared_ptr<net::Msg1047>> Records;
    // Cost pairs (item id, amount); a null pair is one the page lacks.
    static inline std::shared_ptr<net::Msg1029> CostA = std::make_shared<net::Msg1029>(),
                                                CostB = std::make_shared<net::Msg1029>(),
                                                CostC = std::make_shared<net::Msg1029>(),
                                                CostD = std::make_shared<net::Msg1029>(),
                                                CostE = std::make_shared<net::Msg1029>(),
                                                CostF = std::make_shared<net::Msg1029>(),
                                                CostG = std::make_shared<net::Msg1029>();
    static inline int32_t DrawCount = 1;
    static inline int32_t DrawLimit = 1;
    static inline int32_t Mode = 0;
    static inline bool ShowResults = true;
    static inline int32_t TargetSteps = 0;
    static inline bool ConfirmDraw = true;

    // Shows one notice per pending item (text 101223, name, separator,
    // count), then empties the list.
    static void FlushNotices();
    // Keeps the four newest records, oldest first.
    static void AddRecord(std::shared_ptr<net::Msg1047> record);
    // Every member back at its starting value (seven empty cost pairs).
    static void Reset();
};

// The page's requests and replies. The page state comes in three replies
// (the prizes and rewards, the costs and counters, the winners records),
// each followed by the refresh of the sub-views that show it; a draw's
// reply names the drawn items, which become the results and the pending
// notices, and starts the ring's run (Module55Note::Draw).
class Module55Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule55ProxyName;
    Module55Proxy() : framework::Proxy(std::string(NAME)) {}
    void OnRegister() override;

    void RequestPage();
    void RequestDraw();

    void OnPrizes(const framework::NetPacket& packet);
    void OnCosts(const framework::NetPacket& packet);
    void OnRecords(const framework::NetPacket& packet);
    void OnDrawn(const framework::NetPacket& packet);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module55Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module55Proxy> proxy;
};

class Module55Mediator : public WindowMediator<Module55Window> {
public:
    static constexpr const char* NAME = names::kModule55MediatorName;
    explicit Module55Mediator(Module55Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule55();
// Registers its test scenes (client --scene list names them).
void RegisterModule55Scenes();

}  // namespace features
