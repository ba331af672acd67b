// Module99: a window whose tabs the server lists (an eighteen-slot board, a
// sorted entry list with two actions, activities with item rewards and a
// text field, and a milestone page). Its shared state (Module99Data), its
// notifications, the command that turns ten request notifications into
// proxy calls, the proxy with its requests and reply handlers, and the
// window's mediator.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/items/ItemRecords.h"
#include "features/module99/Module99Names.h"
#include "features/windows/WindowMediator.h"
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
class Msg0256;
class Msg0258;
class Msg0259;
class Msg0272;
class Msg0445;
class Msg0458;
class Msg0465;
class Msg1014;
class Msg1056;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
}

namespace features {

// One activity of the activity tab, built from a Msg1084.
struct Module99ActivityEntry {
    int32_t id = 0;
    std::string label;
    std::string detailText;
    int32_t secondValue = 0;
    int32_t valueA = 0;
    int32_t valueB = 0;
    int32_t icon = 0;
};
using Module99ActivityPtr = std::shared_ptr<const Module99ActivityEntry>;
using Module99ActivityList = std::shared_ptr<const std::vector<Module99ActivityPtr>>;

// The module's state: its tables, the server's tab list, the board, the
// per-tab badge counters, the activity rewards and the entry list.
class Module99Data {
public:
    // The tables, fetched on first use (none when a table is missing).
    static const framework::JsonValue* BoardTable();
    static const framework::JsonValue* TabOrderTable();
    static const framework::JsonValue* MilestoneTable();
    static const framework::JsonValue* EntryTable();

    static inline std::map<int32_t, std::vector<std::shared_ptr<net::Msg1014>>> activityRewards;
    static inline std::vector<std::string> tabNames;
    static inline int32_t boardStage = 1;
    static inline int32_t boardSlot = 0;
    static inline int32_t boardCounter = 0;
    static inline int32_t boardPieceShown = 0;
    static inline int32_t entryBadgeCount = 0;
    // Pending count per tab or page name, in the order the names were stored.
    static inline std::vector<std::pair<std::string, int32_t>> badges;
    // The milestone page's progress value.
    static inline int32_t milestoneProgress = 0;
    static inline std::vector<int32_t> milestoneClaimed;
    static inline std::vector<std::shared_ptr<net::Msg1056>> entries;
    static inline engine::Handle<uikit::UIAtlasSprite> smallHighlight;
    static inline engine::Handle<uikit::UIAtlasSprite> largeHighlight;
    static inline int32_t counterLabelMode = 0;
    static inline std::string selectedTab;
    static inline int32_t windowDepth = 0;
    static inline bool activitySelected = false;

    // The remembered tab, else the first tab with a badge, else the first
    // tab of the list, else the empty text.
    static std::string GetInitialTab();
    static const int32_t* BadgeOf(const std::string& name);
    static void SetBadge(const std::string& name, int32_t count);
    static void RemoveBadge(const std::string& name);

    static void ShowSmallHighlight(engine::GameObject* parent, bool visible, int32_t z);
    static void ShowLargeHighlight(engine::GameObject* parent, bool visible, int32_t z);
    static void DestroyHighlights();
    // The sort key of an entry id in the entry table.
    static int32_t EntryOrder(int32_t entryId);

    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> boardTable_, tabOrderTable_, milestoneTable_, entryTable_;
    static inline bool tablesFetched_ = false;
    static void FetchTables();
};

// What Module99 needs of features not built here. Fallback: the top-up
// window is not offered (a notice instead), the further tab is not listed,
// the own character's tier is 0 and no other feature's value is handed on.
class IModule99Neighbours {
public:
    static constexpr const char* kServiceName = "features::IModule99Neighbours";
    virtual ~IModule99Neighbours() = default;
    // The game-wide top-up switch: the shared top-up window may open.
    virtual bool TopUpAllowed() { return false; }
    // The game-wide flag that adds the further tab to the tab list.
    virtual bool ExtraTabShown() { return false; }
    // The own character's tier value (compared with a slot's third extra).
    virtual int32_t OwnTierValue() { return 0; }
    // The board counter's click hands a value of another feature on before
    // that feature's windows open.
    virtual void BeforeCounterWindows() {}
};
IModule99Neighbours& Module99Neighbours();

struct Module99Note {
    // Requests (the command's ten).
    static constexpr framework::NotificationDef<> RequestBoard{names::kModule99RequestBoardNote};
    static constexpr framework::NotificationDef<> SendBoardSlot{names::kModule99SendBoardSlotNote};
    static constexpr framework::NotificationDef<> RequestMilestones{names::kModule99RequestMilestonesNote};
    static constexpr framework::NotificationDef<int32_t> ClearMilestoneBadge{names::kModule99ClearMilestoneBadgeNote};
    static constexpr framework::NotificationDef<> RequestSummary{names::kModule99RequestSummaryNote};
    static constexpr framework::NotificationDef<BodyTable> SendEntryPair{names::kModule99SendEntryPairNote};
    static constexpr framework::NotificationDef<int32_t> SendEntryId{names::kModule99SendEntryIdNote};
    static constexpr framework::NotificationDef<> RequestTabs{names::kModule99RequestTabsNote};
    static constexpr framework::NotificationDef<> RequestActivities{names::kModule99RequestActivitiesNote};
    static constexpr framework::NotificationDef<std::string> SubmitText{names::kModule99SubmitTextNote};
    // What the proxy and the views tell the window.
    static constexpr framework::NotificationDef<std::string> ShowTab{names::kModule99ShowTabNote};
    static constexpr framework::NotificationDef<> BoardState{names::kModule99BoardStateNote};
    static constexpr framework::NotificationDef<int32_t> SlotResult{names::kModule99SlotResultNote};
    static constexpr framework::NotificationDef<int32_t> BoardCounter{names::kModule99BoardCounterNote};
    static constexpr framework::NotificationDef<> EntryListChanged{names::kModule99EntryListChangedNote};
    static constexpr framework::NotificationDef<bool> TabBadgesChanged{names::kModule99TabBadgesChangedNote};
    static constexpr framework::NotificationDef<int32_t> BoardValue{names::kModule99BoardValueNote};
    static constexpr framework::NotificationDef<> TabListChanged{names::kModule99TabListChangedNote};
    static constexpr framework::NotificationDef<Module99ActivityList> ActivityList{names::kModule99ActivityListNote};
    static constexpr framework::NotificationDef<Module99ActivityPtr> ShowActivity{names::kModule99ShowActivityNote};
    static constexpr framework::NotificationDef<int32_t> MilestoneMark{names::kModule99MilestoneMarkNote};
    static constexpr framework::NotificationDef<> MilestonesChanged{names::kModule99MilestonesChangedNote};
    // The main screen's entry badge and window-shown notifications.
    static constexpr framework::NotificationDef<BodyTable> EntryBadge{names::kModule99EntryBadgeNote};
    static constexpr framework::NotificationDef<std::string> WindowShown{names::kModule99WindowShownNote};
};

class Module99Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule99ProxyName;

    Module99Proxy();
    // The reply handlers follow the proxy's life: bound once it is held.
    void OnRegister() override;

    void RequestBoard();
    void SendBoardSlot();
    void RequestMilestones();
    void ClearMilestoneBadge(int32_t);
    void RequestSummary();
    void SendEntryPair(const BodyTable& body);
    void SendEntryId(int32_t value);
    void RequestTabs();
    void RequestActivities();
    void SubmitText(const std::string& text);

    void OnTabs(const net::Msg0445& m);
    void OnBoardState(const net::Msg0256& m, const framework::NetPacket& packet);
    void OnBoardSlotResult(const net::Msg0258& m, const framework::NetPacket& packet);
    void OnSummary(const net::Msg0259& m);
    void OnEntryList(const net::Msg0272& m);
    void OnAck(const framework::NetPacket& packet);
    // The milestone page's progress and claimed thresholds.
    void OnMilestones(const framework::NetPacket& packet);
    void OnActivities(const net::Msg0465& m);
    void OnTextResult(const net::Msg0458& m);
    void PostEntryBadge();

    // Lowers the badge of the name by one; a badge reaching 0 is removed.
    static void DecrementBadge(const std::string& name);

private:
    std::shared_ptr<framework::IConnection> connection_;
    bool listening_ = false;
};

class Module99Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module99Proxy> proxy;
};

class Module99Window;

class Module99Mediator : public WindowMediator<Module99Window> {
public:
    static constexpr const char* NAME = names::kModule99MediatorName;
    explicit Module99Mediator(Module99Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule99();
// Registers its test scenes (client --scene list names them).
void RegisterModule99Scenes();

}  // namespace features
